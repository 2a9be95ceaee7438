/*
 * Paints a capsule vending machine on a 200 by 200 picture, back to front: wall, floor and shadow,
 * then the red stand with its fittings, then the clear box and its capsules, and last the red top
 * and collar. Later shapes hide the edges of earlier ones, so the order of the drawing calls
 * matters. One capsule routine serves both the small row on the stand and the large ones in the
 * box.
 */
#include "PaintHelpers.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace {

// A capsule seen from the side: a coloured half and a clear half.
void DrawCapsule(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    const QRectF ball(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setPen(QPen(colour.darker(160), 0.8));
    painter.setBrush(QColor(250, 250, 252));
    painter.drawEllipse(ball);
    painter.setBrush(colour);
    // Angles count in sixteenths of a degree, counterclockwise from the right, so this half turn
    // colours the upper half and leaves the lower one clear.
    painter.drawChord(ball, 0, 180 * 16);
    // The painter keeps this missing pen and the translucent brush after the return, so a caller
    // sets its own before drawing anything else.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QRectF(centre + QPointF(-radius * 0.55, -radius * 0.7),
                               QSizeF(radius * 0.6, radius * 0.4)));
}

} // namespace

QImage DrawCapsuleMachine()
{
    QImage picture = NewPicture(200, 200, Qt::white);
    QPainter painter(&picture);
    Smooth(painter);

    QLinearGradient wall(QPointF(0, 0), QPointF(0, 200));
    wall.setColorAt(0.0, QColor(255, 246, 222));
    wall.setColorAt(1.0, QColor(240, 220, 180));
    painter.fillRect(QRectF(0, 0, 200, 200), wall);
    painter.fillRect(QRectF(0, 182, 200, 18), QColor(200, 170, 130));
    DrawShadow(painter, QRectF(36, 172, 128, 20), 140);

    // The red stand with its coin slot, knob and outlet.
    QLinearGradient paint(QPointF(46, 0), QPointF(154, 0));
    paint.setColorAt(0.0, QColor(170, 20, 30));
    // The brightest band falls at x 78.4, that is 46 + 0.3 × 108, left of the middle, which makes
    // the flat front look rounded.
    paint.setColorAt(0.3, QColor(232, 48, 52));
    paint.setColorAt(1.0, QColor(150, 16, 24));
    painter.setPen(QPen(QColor(110, 10, 16), 1.2));
    painter.setBrush(paint);
    painter.drawRoundedRect(QRectF(44, 102, 112, 76), 6, 6);
    painter.setBrush(QColor(90, 90, 96));
    // The feet start inside the stand, which ends at y 178, and reach down to 182, where the floor
    // begins.
    painter.drawRect(QRectF(50, 174, 12, 8));
    painter.drawRect(QRectF(138, 174, 12, 8));

    painter.setPen(QPen(QColor(140, 140, 150), 1));
    painter.setBrush(QColor(248, 246, 236));
    painter.drawRoundedRect(QRectF(56, 110, 88, 16), 3, 3);
    DrawCapsule(painter, QPointF(68, 118), 5, QColor(60, 140, 220));
    DrawCapsule(painter, QPointF(84, 118), 5, QColor(250, 190, 40));
    DrawCapsule(painter, QPointF(100, 118), 5, QColor(80, 180, 90));
    DrawCapsule(painter, QPointF(116, 118), 5, QColor(230, 90, 160));
    DrawCapsule(painter, QPointF(132, 118), 5, QColor(240, 110, 40));

    // The bright centre lies 10 pixels up and left of the knob's own centre at (100, 144), as if
    // lit from there.
    QRadialGradient chrome(QPointF(94, 136), 18);
    chrome.setColorAt(0.0, QColor(250, 250, 252));
    chrome.setColorAt(1.0, QColor(150, 154, 162));
    painter.setPen(QPen(QColor(80, 80, 90), 1));
    painter.setBrush(chrome);
    painter.drawEllipse(QRectF(84, 128, 32, 32));
    painter.setBrush(QColor(236, 236, 240));
    painter.drawRoundedRect(QRectF(97, 130, 6, 28), 3, 3);
    painter.setBrush(QColor(40, 40, 46));
    painter.drawRoundedRect(QRectF(126, 136, 14, 5), 2, 2);
    painter.drawRoundedRect(QRectF(58, 160, 28, 14), 5, 5);
    painter.setBrush(QColor(200, 30, 40));
    painter.drawRoundedRect(QRectF(58, 160, 28, 6), 3, 3);

    // The clear box full of capsules, under a red top.
    painter.setPen(QPen(QColor(150, 170, 190), 1.2));
    painter.setBrush(QColor(214, 236, 250));
    painter.drawRect(QRectF(50, 28, 100, 74));
    const struct {
        qreal x, y;
        QColor colour;
    } capsules[] = {
        {62, 90, {230, 60, 60}},   {82, 92, {60, 140, 220}},  {102, 90, {250, 190, 40}},
        {122, 92, {80, 180, 90}},  {140, 90, {230, 90, 160}}, {72, 72, {240, 110, 40}},
        {92, 74, {140, 90, 210}},  {112, 72, {60, 190, 200}}, {132, 74, {230, 60, 60}},
        {82, 54, {250, 190, 40}},  {102, 56, {230, 90, 160}}, {122, 54, {60, 140, 220}},
        {64, 56, {80, 180, 90}},   {140, 57, {240, 110, 40}}, {94, 38, {60, 190, 200}},
        {114, 39, {140, 90, 210}},
    };
    // Bottom row first: where neighbours overlap, the later one lies on top. The last two of that
    // row are about 18.1 apart but 19 wide.
    for (const auto &capsule : capsules)
        DrawCapsule(painter, QPointF(capsule.x, capsule.y), 9.5, capsule.colour);
    painter.setPen(Qt::NoPen);
    // Translucent streaks over the finished capsules read as reflections on the pane in front of
    // them.
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRect(QRectF(56, 32, 7, 66));
    painter.drawRect(QRectF(66, 32, 3, 66));
    // The capsules at x 140 reach 149.5 and touch the box's border, so the outline is drawn again,
    // without a fill that would hide them.
    painter.setPen(QPen(QColor(150, 170, 190), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(50, 28, 100, 74));

    painter.setPen(QPen(QColor(110, 10, 16), 1.2));
    // The gradient is fixed in picture coordinates, so the top and collar shade in line with the
    // stand.
    painter.setBrush(paint);
    painter.drawRoundedRect(QRectF(44, 14, 112, 16), 6, 6);
    // The collar covers the seam at y 102 between box and stand, and the bottoms of the lowest
    // capsules.
    painter.drawRoundedRect(QRectF(44, 98, 112, 10), 3, 3);
    return picture;
}
