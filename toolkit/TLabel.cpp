#include "toolkit/TLabel.h"

#include "toolkit/DesignProperties.h"

#include <QAnyStringView>
#include <QEvent>
#include <QUtf8StringView>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    Show(caption);
}

void TLabel::SetCaptionUtf8(std::string_view caption)
{
    const QUtf8StringView utf8(caption.data(), static_cast<qsizetype>(caption.size()));
    if (QAnyStringView::equal(text(), utf8))
        return;
    Show(utf8.toString());
}

void TLabel::Show(const QString &caption)
{
    QLabel::setText(caption);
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
