#include "PaintHelpers.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

namespace {

const qreal Spine = 173;

// One page of the open book, the left one for side -1, the right for 1. Its
// top and bottom edges rise towards the spine, where the paper bends down.
QPainterPath Page(qreal side, qreal lift)
{
    const qreal outer = Spine + side * 138;
    QPainterPath page;
    page.moveTo(Spine, 40 + lift);
    page.cubicTo(Spine + side * 30, 22 + lift, Spine + side * 90, 24 + lift, outer, 32 + lift);
    page.lineTo(outer + side * 2, 166 + lift);
    page.cubicTo(Spine + side * 90, 158 + lift, Spine + side * 30, 160 + lift, Spine, 176 + lift);
    page.closeSubpath();
    return page;
}

void DrawPage(QPainter &painter, qreal side)
{
    // The edges of the pages beneath show as thin layers.
    painter.setPen(QPen(QColor(190, 178, 150), 0.8));
    for (int layer = 4; layer >= 1; --layer) {
        painter.setBrush(QColor(236, 228, 208));
        painter.drawPath(Page(side, layer * 1.6));
    }

    QLinearGradient paper(QPointF(Spine + side * 138, 0), QPointF(Spine, 0));
    paper.setColorAt(0.0, QColor(250, 247, 238));
    paper.setColorAt(0.75, QColor(244, 238, 224));
    paper.setColorAt(1.0, QColor(204, 192, 166));
    painter.setPen(QPen(QColor(176, 164, 138), 0.8));
    painter.setBrush(paper);
    painter.drawPath(Page(side, 0));
}

// Lines of print, as grey bars of uneven length.
void DrawPrint(QPainter &painter, qreal left, qreal top, int lines, qreal width)
{
    static const qreal lengths[] = {1.0, 0.96, 1.0, 0.9, 1.0, 0.55, 1.0, 0.98, 0.93, 1.0, 0.7};
    painter.setPen(QPen(QColor(120, 116, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < lines; ++line) {
        const qreal y = top + line * 9;
        painter.drawLine(QPointF(left, y), QPointF(left + width * lengths[line % 11], y));
    }
}

} // namespace

QImage DrawBook()
{
    // A desk mat of four colours, so each corner of the picture has its own.
    QImage picture = NewPicture(346, 200, Qt::white);
    FillCornerBlend(picture, QColor(232, 136, 128), QColor(238, 206, 96), QColor(96, 150, 222),
                    QColor(110, 196, 140));
    QPainter painter(&picture);
    Smooth(painter);

    DrawShadow(painter, QRectF(20, 26, 310, 170), 110);

    // The cover, a little larger than the pages.
    QPainterPath cover;
    cover.moveTo(Spine, 50);
    cover.lineTo(Spine - 146, 38);
    cover.lineTo(Spine - 144, 176);
    cover.lineTo(Spine, 184);
    cover.lineTo(Spine + 146, 176);
    cover.lineTo(Spine + 148, 38);
    cover.closeSubpath();
    painter.setPen(QPen(QColor(84, 24, 24), 1));
    painter.setBrush(QColor(150, 40, 44));
    painter.drawPath(cover);

    DrawPage(painter, -1);
    DrawPage(painter, 1);

    // The fold, in shadow.
    QLinearGradient fold(QPointF(Spine - 10, 0), QPointF(Spine + 10, 0));
    fold.setColorAt(0.0, QColor(120, 100, 70, 0));
    fold.setColorAt(0.5, QColor(120, 100, 70, 110));
    fold.setColorAt(1.0, QColor(120, 100, 70, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fold);
    painter.drawRect(QRectF(Spine - 10, 34, 20, 144));

    // The left page: print and a picture of a hill under the sky.
    DrawPrint(painter, 52, 52, 4, 100);
    QRectF plate(56, 90, 92, 52);
    QLinearGradient sky(plate.topLeft(), plate.bottomLeft());
    sky.setColorAt(0, QColor(120, 180, 232));
    sky.setColorAt(1, QColor(200, 228, 246));
    painter.setBrush(sky);
    painter.drawRect(plate);
    QPainterPath hill;
    hill.moveTo(plate.bottomLeft());
    hill.cubicTo(QPointF(80, 104), QPointF(116, 110), plate.bottomRight() + QPointF(0, -18));
    hill.lineTo(plate.bottomRight());
    hill.closeSubpath();
    painter.setBrush(QColor(92, 164, 84));
    painter.drawPath(hill);
    painter.setBrush(QColor(250, 214, 80));
    painter.drawEllipse(QRectF(124, 96, 12, 12));
    DrawPrint(painter, 52, 152, 1, 96);

    // The right page: print all the way down.
    DrawPrint(painter, 194, 50, 12, 104);

    // A ribbon marker hanging out of the bottom.
    QPainterPath ribbon;
    ribbon.moveTo(Spine + 22, 170);
    ribbon.lineTo(Spine + 30, 171);
    ribbon.lineTo(Spine + 34, 196);
    ribbon.lineTo(Spine + 29, 191);
    ribbon.lineTo(Spine + 25, 197);
    ribbon.closeSubpath();
    painter.setBrush(QColor(60, 60, 150));
    painter.drawPath(ribbon);
    return picture;
}
