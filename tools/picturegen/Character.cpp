/*
 * Paints the shopkeeper-pink round figure from back to front on a fixed 185 by 164 picture, so
 * later shapes hide the ends of earlier ones. The helpers only build or draw shapes with the pen
 * and brush the painter holds at that moment, so the order of the setPen and setBrush calls
 * matters as much as the order of drawing.
 */
#include "PaintHelpers.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

const QColor Ink(52, 30, 44);

// A circle whose radius wanders a little, as a pen line drawn by hand does.
QPainterPath WobblyCircle(QPointF centre, qreal radius)
{
    QPainterPath path;
    const int steps = 72;
    for (int step = 0; step <= steps; ++step) {
        const qreal angle = 2 * std::numbers::pi * step / steps;
        // Whole multiples of the angle make the wobble repeat after a full turn, so the last point
        // meets the first without a jump. The two waves add at most 2.3, which keeps a radius of
        // 45 between 42.7 and 47.3.
        const qreal wobble = 1.4 * std::sin(3 * angle + 0.7) + 0.9 * std::sin(5 * angle + 2.1);
        const QPointF point =
            centre + QPointF(std::cos(angle), std::sin(angle)) * (radius + wobble);
        if (step == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A stroke through the points, bent a little between them.
QPainterPath Stroke(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    const QPointF *previous = nullptr;
    for (const QPointF &point : points) {
        if (previous == nullptr) {
            path.moveTo(point);
        } else {
            const QPointF middle = (*previous + point) / 2;
            const QPointF along = point - *previous;
            // The control point sits off the middle by 8% of the segment, at a right angle to it.
            // From (50, 78) to (30, 92) the middle is (40, 85) and the control point (38.88,
            // 83.4); swapping the two points bends the line the other way.
            path.quadTo(middle + QPointF(-along.y(), along.x()) * 0.08, point);
        }
        previous = &point;
    }
    return path;
}

void DrawFoot(QPainter &painter, QPointF centre, qreal toward)
{
    // Multiplying only the x offsets by toward mirrors the foot: 1 points the toe right, -1 left.
    // The outline takes the painter's current pen, and the brown brush stays set afterwards.
    QPainterPath foot;
    foot.moveTo(centre + QPointF(-11 * toward, 4));
    foot.cubicTo(centre + QPointF(-12 * toward, -6), centre + QPointF(6 * toward, -8),
                 centre + QPointF(14 * toward, -1));
    foot.cubicTo(centre + QPointF(17 * toward, 4), centre + QPointF(8 * toward, 7),
                 centre + QPointF(-11 * toward, 4));
    painter.setBrush(QColor(128, 74, 38));
    painter.drawPath(foot);
}

} // namespace

QImage DrawCharacter()
{
    QImage picture = NewPicture(185, 164, QColor(196, 228, 246));
    QPainter painter(&picture);
    Smooth(painter);

    // The shop floor: a slightly darker band with a pencilled edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(176, 214, 238));
    painter.drawRect(QRectF(0, 138, 185, 26));
    QPen pencil(QColor(120, 160, 196), 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pencil);
    painter.drawPath(Stroke({{4, 139}, {70, 137}, {130, 139.5}, {181, 137.5}}));
    DrawShadow(painter, QRectF(44, 136, 98, 20), 70);

    QPen line(Ink, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(line);
    // DrawShadow puts the floor's brush back, and drawPath would fill the space between a bent
    // limb and its chord with it.
    painter.setBrush(Qt::NoBrush);

    // Arms, the left one hanging, the right one on the hip.
    painter.drawPath(Stroke({{50, 78}, {30, 92}, {19, 108}}));
    painter.drawPath(Stroke({{19, 108}, {12, 110}}));
    painter.drawPath(Stroke({{19, 108}, {16, 116}}));
    painter.drawPath(Stroke({{134, 80}, {156, 90}, {150, 108}}));
    painter.drawPath(Stroke({{150, 108}, {141, 110}}));

    // Legs down to the feet.
    painter.drawPath(Stroke({{80, 112}, {76, 128}, {72, 142}}));
    painter.drawPath(Stroke({{104, 112}, {109, 128}, {113, 142}}));
    DrawFoot(painter, QPointF(70, 145), -1);
    DrawFoot(painter, QPointF(115, 145), 1);

    // The body.
    QRadialGradient flesh(QPointF(80, 56), 56);
    flesh.setColorAt(0, QColor(244, 92, 196));
    flesh.setColorAt(1, QColor(206, 26, 150));
    painter.setBrush(flesh);
    // Drawn after the limbs, the body covers their inner ends; a leg starts about 41.8 from the
    // centre, just inside the smallest radius.
    painter.drawPath(WobblyCircle(QPointF(92, 72), 45));

    // A frowning face: brows pulled down to the middle, a mouth bent down.
    painter.setBrush(Ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(73, 59, 7, 9));
    painter.drawEllipse(QRectF(103, 59, 7, 9));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(75, 61, 2.4, 2.4));
    painter.drawEllipse(QRectF(105, 61, 2.4, 2.4));
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Stroke({{66, 48}, {75, 51}, {84, 55}}));
    painter.drawPath(Stroke({{118, 48}, {109, 51}, {100, 55}}));
    QPainterPath mouth;
    mouth.moveTo(78, 94);
    // Y grows downwards, so control points above the ends arch the mouth to about y 86 in the
    // middle.
    mouth.cubicTo(83, 84, 101, 83, 106, 95);
    painter.drawPath(mouth);

    // Blushed cheeks, as a crayon would leave them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 170, 210, 120));
    painter.drawEllipse(QRectF(60, 74, 12, 7));
    painter.drawEllipse(QRectF(112, 74, 12, 7));
    return picture;
}
