#include "toolkit/TForm.h"

#include "toolkit/DesignProperties.h"

TForm::TForm(QWidget *parent) : QWidget(parent) {}

int TForm::fontHeight() const
{
    return font().pixelSize();
}

void TForm::setFontHeight(int pixels)
{
    SetFontHeight(*this, pixels);
}

QColor TForm::color() const
{
    return palette().color(QPalette::Window);
}

void TForm::setColor(const QColor &color)
{
    SetBackgroundColor(*this, color);
}
