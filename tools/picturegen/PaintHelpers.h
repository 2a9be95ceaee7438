#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// An opaque picture of the given size, filled with one colour.
QImage NewPicture(int width, int height, const QColor &ground);

// Fills the picture with a ground that blends the four corner colours.
void FillCornerBlend(QImage &picture, const QColor &topLeft, const QColor &topRight,
                     const QColor &bottomLeft, const QColor &bottomRight);

// A soft shadow in the given ellipse, darkest at its centre.
void DrawShadow(QPainter &painter, const QRectF &ellipse, int alpha);

// A painter set up for smooth shapes.
void Smooth(QPainter &painter);
