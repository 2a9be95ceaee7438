#include "toolkit/TLabel.h"

#include "toolkit/DesignProperties.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == shown_ && ShowsItsOwnCaption())
        return;
    Show(caption, caption.toStdString());
}

void TLabel::SetCaptionUtf8(std::string_view caption)
{
    if (caption == shownUtf8_ && ShowsItsOwnCaption())
        return;
    Show(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), caption);
}

// The same string's data, not only the same characters: while the label
// keeps its copy, no other text can take that memory.
bool TLabel::ShowsItsOwnCaption() const
{
    return text().constData() == shown_.constData();
}

void TLabel::Show(const QString &caption, std::string_view utf8)
{
    QLabel::setText(caption);
    shown_ = caption;
    shownUtf8_ = utf8;
    adjustSize();
}

int TLabel::fontHeight() const
{
    return font().pixelSize();
}

void TLabel::setFontHeight(int pixels)
{
    SetFontHeight(*this, pixels);
}

QColor TLabel::color() const
{
    return palette().color(QPalette::Window);
}

void TLabel::setColor(const QColor &color)
{
    SetBackgroundColor(*this, color);
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
