#include "toolkit/TLabel.h"

#include "toolkit/DesignProperties.h"
#include "toolkit/ReadableText.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeepTextReadable(*this);
}

void TLabel::setCaption(const QString &caption)
{
    QLabel::setText(caption);
    adjustSize();
}

void TLabel::SetCaptionUtf8(std::string_view caption)
{
    setCaption(QString::fromUtf8(caption));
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
