/*
 * Supplies the ground, shadow and smoothing that the picture painters start from. DrawShadow
 * leaves the painter's state as it found it, while Smooth changes the painter for good.
 */
#include "PaintHelpers.h"

#include <QRadialGradient>

QImage NewPicture(int width, int height, const QColor &ground)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ground);
    return picture;
}

namespace {

int Blend(int from, int to, int step, int steps)
{
    // Multiplying before dividing keeps the precision: 200 to 100 at step 1 of 3 gives 167. The
    // steps must not be zero, so FillCornerBlend needs a picture at least two pixels wide and
    // high.
    return from + (to - from) * step / steps;
}

QRgb Blend(QRgb from, QRgb to, int step, int steps)
{
    return qRgb(Blend(qRed(from), qRed(to), step, steps),
                Blend(qGreen(from), qGreen(to), step, steps),
                Blend(qBlue(from), qBlue(to), step, steps));
}

} // namespace

void FillCornerBlend(QImage &picture, const QColor &topLeft, const QColor &topRight,
                     const QColor &bottomLeft, const QColor &bottomRight)
{
    // Integer steps, so the ground is the same on every machine.
    const int lastX = picture.width() - 1;
    const int lastY = picture.height() - 1;
    for (int y = 0; y <= lastY; ++y) {
        const QRgb left = Blend(topLeft.rgb(), bottomLeft.rgb(), y, lastY);
        const QRgb right = Blend(topRight.rgb(), bottomRight.rgb(), y, lastY);
        for (int x = 0; x <= lastX; ++x)
            picture.setPixel(x, y, Blend(left, right, x, lastX));
    }
}

void DrawShadow(QPainter &painter, const QRectF &ellipse, int alpha)
{
    // Object mode measures the gradient in fractions of the shape's bounding box, so the round
    // shade stretches to fit a flat ellipse and fades out at its rim.
    QRadialGradient shade(0.5, 0.5, 0.5);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setColorAt(0.0, QColor(40, 30, 20, alpha));
    shade.setColorAt(0.6, QColor(40, 30, 20, alpha / 2));
    shade.setColorAt(1.0, QColor(40, 30, 20, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(ellipse);
    painter.restore();
}

void Smooth(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}
