#include "toolkit/TShape.h"

#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void TShape::setShape(ShapeType shape)
{
    shape_ = shape;
    update();
}

void TShape::setBrushColor(const QColor &color)
{
    brushColor_ = color;
    update();
}

void TShape::setBrushStyle(Qt::BrushStyle style)
{
    brushStyle_ = style;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QBrush(brushColor_, brushStyle_));
    painter.setBackgroundMode(Qt::TransparentMode);
    // A one-pixel pen centred on the pixel grid keeps the outline on the
    // outermost pixels of the control, and crisp.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (shape_ == stRoundRect) {
        // Each corner is a quarter of an ellipse as wide and high as a
        // quarter of the shorter side.
        const qreal cornerRadius = std::min(width(), height()) / 4 / 2.0;
        painter.drawRoundedRect(outline, cornerRadius, cornerRadius);
    } else {
        painter.drawRect(outline);
    }
}
