/*
 * Paints a yellow tin with a handle, a clasp and a band of stars, and lays two pencils and an
 * eraser before it. The parts go from back to front, each covering the joints of those under it.
 * Tilted things are drawn in a frame of their own between save and restore, so the tin and the
 * ground keep plain picture coordinates.
 */
#include "PaintHelpers.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

// A sharpened pencil lying from left to right, its tip on the right.
void DrawPencil(QPainter &painter, QPointF start, qreal length, const QColor &body, qreal angle)
{
    // From here x runs along the pencil from its blunt end at 0 to its tip at length, and y across
    // it. The restore at the end also gives the caller its pen and brush back.
    painter.save();
    painter.translate(start);
    painter.rotate(angle);
    const qreal half = 5;
    painter.setPen(QPen(QColor(60, 50, 40), 0.8));

    painter.setBrush(QColor(244, 150, 170));
    painter.drawRoundedRect(QRectF(0, -half, 12, 2 * half), 3, 3);
    painter.setBrush(QColor(196, 198, 204));
    // The metal band starts at 10 and so covers the rounded right end of the rubber, which reaches
    // 12.
    painter.drawRect(QRectF(10, -half, 8, 2 * half));

    QLinearGradient facets(QPointF(0, -half), QPointF(0, half));
    facets.setColorAt(0.0, body.lighter(135));
    facets.setColorAt(0.45, body);
    facets.setColorAt(1.0, body.darker(140));
    painter.setBrush(facets);
    // The barrel fills what is left between the band and the wood: a length of 118 puts the wood
    // at 96 and makes the barrel 78 long. A length must stay above 40 for any barrel to remain.
    const qreal woodStart = length - 22;
    painter.drawRect(QRectF(18, -half, woodStart - 18, 2 * half));

    QPainterPath wood;
    wood.moveTo(woodStart, -half);
    // The wood narrows to 1.6 either side of the axis, the same width at which the lead begins, so
    // the two meet without a step.
    wood.lineTo(length - 6, -1.6);
    wood.lineTo(length - 6, 1.6);
    wood.lineTo(woodStart, half);
    wood.closeSubpath();
    painter.setBrush(QColor(236, 196, 140));
    painter.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(length - 6, -1.6);
    lead.lineTo(length, 0);
    lead.lineTo(length - 6, 1.6);
    lead.closeSubpath();
    painter.setBrush(QColor(56, 56, 60));
    painter.drawPath(lead);
    painter.restore();
}

} // namespace

QImage DrawStationerySet()
{
    QImage picture = NewPicture(200, 200, Qt::white);
    QPainter painter(&picture);
    Smooth(painter);

    QLinearGradient wall(QPointF(0, 0), QPointF(0, 200));
    wall.setColorAt(0.0, QColor(246, 244, 240));
    wall.setColorAt(1.0, QColor(214, 208, 198));
    painter.fillRect(QRectF(0, 0, 200, 200), wall);
    DrawShadow(painter, QRectF(18, 138, 168, 36), 120);

    // The carrying handle, a loop of dark plastic over the lid.
    QPainterPath handle;
    handle.moveTo(66, 66);
    handle.cubicTo(66, 26, 134, 26, 134, 66);
    // The loop is an open path, and a brush would fill the space under it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(58, 58, 64), 10, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(handle);
    painter.setPen(QPen(QColor(120, 120, 130), 2.5, Qt::SolidLine, Qt::FlatCap));
    // The same loop, thinner and moved up and to the left, reads as light on the plastic.
    painter.drawPath(handle.translated(-1.5, -2.5));
    painter.setPen(QPen(QColor(70, 60, 30), 1));
    painter.setBrush(QColor(170, 172, 178));
    // The mounts are centred on the handle's ends at x 66 and 134 and hide its flat cuts; the tin
    // then covers their lower edge.
    painter.drawRoundedRect(QRectF(58, 58, 16, 10), 2, 2);
    painter.drawRoundedRect(QRectF(126, 58, 16, 10), 2, 2);

    // The yellow tin: lid above, box below, a rolled seam between.
    QLinearGradient tin(QPointF(0, 64), QPointF(0, 156));
    tin.setColorAt(0.0, QColor(255, 230, 92));
    tin.setColorAt(0.35, QColor(252, 210, 30));
    tin.setColorAt(1.0, QColor(214, 160, 0));
    painter.setPen(QPen(QColor(150, 104, 0), 1.5));
    painter.setBrush(tin);
    painter.drawRoundedRect(QRectF(26, 64, 148, 92), 12, 12);
    painter.setPen(QPen(QColor(176, 124, 0), 2));
    painter.drawLine(QPointF(27, 90), QPointF(173, 90));
    painter.setPen(QPen(QColor(255, 244, 170), 1.5));
    // The light line just under the dark one makes the seam look raised.
    painter.drawLine(QPointF(27, 92.5), QPointF(173, 92.5));

    // A shine along the lid.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawRoundedRect(QRectF(36, 69, 128, 6), 3, 3);

    // The clasp.
    painter.setPen(QPen(QColor(90, 90, 96), 1));
    painter.setBrush(QColor(210, 212, 218));
    painter.drawRoundedRect(QRectF(90, 84, 20, 14), 3, 3);
    painter.setBrush(QColor(120, 120, 128));
    painter.drawEllipse(QRectF(97, 88, 6, 6));

    // A printed band of stars on the box.
    painter.setPen(Qt::NoPen);
    const QColor starColours[] = {{226, 72, 64}, {60, 130, 210}, {70, 170, 90}, {236, 120, 40}};
    for (int star = 0; star < 5; ++star) {
        // The centres run from 48 to 152, evenly about the tin's middle at 100.
        const QPointF centre(48 + star * 26, 124);
        QPainterPath shape;
        for (int point = 0; point < 10; ++point) {
            // Ten points, 36 degrees apart, alternate between the outer and inner radius. Point 0
            // lies straight up because the cosine is negated; for the first star that is (48,
            // 116).
            const qreal radius = point % 2 == 0 ? 8 : 3.4;
            const qreal angle = point * std::numbers::pi / 5;
            const QPointF tip = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius;
            if (point == 0)
                shape.moveTo(tip);
            else
                shape.lineTo(tip);
        }
        shape.closeSubpath();
        // There are five stars and four colours, so the last star takes the first colour again.
        painter.setBrush(starColours[star % 4]);
        painter.drawPath(shape);
    }

    // Pencils and an eraser laid out in front of the tin.
    DrawPencil(painter, QPointF(24, 170), 118, QColor(214, 48, 48), -4);
    DrawPencil(painter, QPointF(40, 184), 104, QColor(40, 110, 200), -2);
    painter.save();
    painter.translate(166, 176);
    painter.rotate(-12);
    painter.setPen(QPen(QColor(120, 120, 130), 0.8));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(-16, -8, 32, 16), 3, 3);
    painter.setBrush(QColor(40, 90, 180));
    // The sleeve stands half a unit beyond the eraser above and below, as a wrapper around it
    // would.
    painter.drawRect(QRectF(-6, -8.5, 18, 17));
    painter.restore();
    return picture;
}
