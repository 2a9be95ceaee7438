/*
 * Paints an eraser shaped like a USB stick on a desk, with its cap lying beside it. The stick and
 * the cap each have a frame of their own, moved and rotated, in which the shapes are laid out
 * about the origin. The shadows are drawn outside those frames, so they stay level while the
 * things above them tilt.
 */
#include "PaintHelpers.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

namespace {

QLinearGradient Rubber(qreal top, qreal bottom)
{
    // Only y changes between the two ends, so the shading runs straight down the shape. Callers
    // pass the shape's own top and bottom in the current frame, and the gradient tilts with it.
    QLinearGradient rubber(QPointF(0, top), QPointF(0, bottom));
    rubber.setColorAt(0.0, QColor(255, 196, 214));
    rubber.setColorAt(0.3, QColor(246, 150, 182));
    rubber.setColorAt(1.0, QColor(214, 96, 138));
    return rubber;
}

// The plug: a steel shell with its two windows and the white tongue inside.
void DrawPlug(QPainter &painter, const QRectF &shell)
{
    QLinearGradient steel(shell.topLeft(), shell.bottomLeft());
    steel.setColorAt(0.0, QColor(236, 238, 242));
    steel.setColorAt(0.5, QColor(176, 180, 188));
    steel.setColorAt(1.0, QColor(120, 124, 132));
    painter.setPen(QPen(QColor(90, 92, 100), 1));
    painter.setBrush(steel);
    painter.drawRect(shell);
    painter.setBrush(QColor(70, 72, 80));
    painter.drawRect(QRectF(shell.left() + 9, shell.top() + 7, 8, 6));
    painter.drawRect(QRectF(shell.left() + 24, shell.top() + 7, 8, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 246, 240));
    // The tongue hangs in the lower half of the shell: at a height of 30 it runs from 3 below the
    // middle to 2 above the bottom edge.
    painter.drawRect(QRectF(shell.left() + 1, shell.center().y() + 3, 5, shell.height() / 2 - 5));
}

} // namespace

QImage DrawUsbEraser()
{
    QImage picture = NewPicture(334, 200, Qt::white);
    QPainter painter(&picture);
    Smooth(painter);

    QLinearGradient desk(QPointF(0, 0), QPointF(0, 200));
    desk.setColorAt(0.0, QColor(240, 242, 246));
    desk.setColorAt(1.0, QColor(204, 210, 220));
    painter.fillRect(QRectF(0, 0, 334, 200), desk);

    // The stick, tilted a little, plug to the left.
    DrawShadow(painter, QRectF(28, 112, 222, 48), 120);
    painter.save();
    painter.translate(138, 104);
    painter.rotate(-7);
    // The plug comes first because it reaches x -76 while the body begins at -80, so the body
    // hides the plug's inner end.
    DrawPlug(painter, QRectF(-118, -15, 42, 30));
    painter.setPen(QPen(QColor(170, 70, 110), 1.2));
    painter.setBrush(Rubber(-32, 32));
    painter.drawRoundedRect(QRectF(-80, -32, 164, 64), 9, 9);

    // The paper sleeve of an eraser, blue with a white stripe.
    painter.setBrush(QColor(40, 96, 196));
    painter.setPen(QPen(QColor(20, 52, 120), 1));
    // One unit taller than the body on both sides, so the sleeve appears wrapped around it.
    painter.drawRect(QRectF(-18, -33, 74, 66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(248, 248, 250));
    painter.drawRect(QRectF(-18, -8, 74, 14));
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawRect(QRectF(-18, -30, 74, 6));

    // The rounded, rubbed-down end and a shine along the top.
    painter.setBrush(QColor(255, 230, 238, 150));
    // The two shines stop on either side of the sleeve, which covers x -18 to 56.
    painter.drawRoundedRect(QRectF(-74, -28, 50, 8), 4, 4);
    painter.drawRoundedRect(QRectF(62, -28, 16, 8), 4, 4);
    painter.restore();

    // The cap, taken off and lying beside the stick, its open end showing.
    DrawShadow(painter, QRectF(238, 126, 84, 40), 110);
    painter.save();
    painter.translate(280, 110);
    painter.rotate(14);
    painter.setPen(QPen(QColor(170, 70, 110), 1.2));
    painter.setBrush(Rubber(-34, 34));
    painter.drawRoundedRect(QRectF(-30, -34, 60, 68), 9, 9);
    QPainterPath mouth;
    // The opening is 36 high against the plug's 30, and it sits at the cap's left edge, facing the
    // stick.
    mouth.addRoundedRect(QRectF(-30, -18, 12, 36), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 40, 72));
    painter.drawPath(mouth);
    painter.setBrush(QColor(255, 230, 238, 150));
    painter.drawRoundedRect(QRectF(-16, -30, 40, 7), 3.5, 3.5);
    painter.restore();
    return picture;
}
