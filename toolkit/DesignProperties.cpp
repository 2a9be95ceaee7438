/*
 * Each function changes a copy of the widget's font or palette and sets it back, so its other
 * settings stay.
 */
#include "toolkit/DesignProperties.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void SetFontHeight(QWidget &widget, int pixels)
{
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

void SetBackgroundColor(QWidget &widget, const QColor &color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    // Without this, a plain child widget would not paint the colour.
    widget.setAutoFillBackground(true);
}
