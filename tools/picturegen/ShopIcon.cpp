#include "PaintHelpers.h"
#include "Pictures.h"

#include <QList>

namespace {

// The icon's 16 colours; the first is the transparent ground.
const QList<QRgb> Palette = {
    qRgba(0, 0, 0, 0),  qRgb(60, 40, 28),    qRgb(246, 232, 200), qRgb(222, 200, 160),
    qRgb(255, 210, 30), qRgb(214, 160, 0),   qRgb(220, 50, 50),   qRgb(255, 255, 255),
    qRgb(140, 88, 44),  qRgb(150, 210, 240), qRgb(222, 244, 252), qRgb(150, 150, 150),
    qRgb(70, 170, 80),  qRgb(240, 120, 170), qRgb(60, 110, 210),  qRgb(150, 36, 36),
};

enum Colour {
    Outline = 1,
    Wall,
    WallShade,
    Sign,
    SignShade,
    Awning,
    White,
    Door,
    Glass,
    Shine,
    Ground,
    Green,
    Pink,
    Blue,
    AwningShade,
};

void Fill(QPainter &painter, int x, int y, int width, int height, Colour colour)
{
    painter.fillRect(QRect(x, y, width, height), QColor::fromRgba(Palette[colour]));
}

// The shop front on a 32 x 32 grid, in whole cells of the palette's colours.
void PaintShop(QPainter &painter)
{
    // The yellow sign over the shop, its lettering drawn as dark strokes.
    Fill(painter, 2, 3, 28, 8, Outline);
    Fill(painter, 3, 4, 26, 6, Sign);
    Fill(painter, 3, 9, 26, 1, SignShade);
    Fill(painter, 6, 6, 4, 2, Outline);
    Fill(painter, 12, 6, 3, 2, Outline);
    Fill(painter, 17, 6, 4, 2, Outline);
    Fill(painter, 23, 6, 3, 2, Outline);

    // The walls under a striped awning.
    Fill(painter, 2, 11, 28, 18, Outline);
    Fill(painter, 3, 15, 26, 13, Wall);
    Fill(painter, 3, 27, 26, 1, WallShade);
    for (int stripe = 0; stripe < 7; ++stripe)
        Fill(painter, 2 + stripe * 4, 11, 4, 4, stripe % 2 == 0 ? Awning : White);
    for (int scallop = 0; scallop < 7; ++scallop)
        Fill(painter, 3 + scallop * 4, 15, 2, 1, scallop % 2 == 0 ? AwningShade : WallShade);

    // The shop window with a few goods on show.
    Fill(painter, 5, 17, 11, 9, Outline);
    Fill(painter, 6, 18, 9, 7, Glass);
    Fill(painter, 7, 19, 1, 2, Shine);
    Fill(painter, 8, 19, 1, 1, Shine);
    Fill(painter, 7, 22, 2, 3, Green);
    Fill(painter, 10, 21, 2, 4, Pink);
    Fill(painter, 13, 23, 2, 2, Blue);

    // The door, its glass and its knob.
    Fill(painter, 18, 17, 9, 12, Outline);
    Fill(painter, 19, 18, 7, 11, Door);
    Fill(painter, 20, 19, 5, 4, Glass);
    Fill(painter, 21, 20, 1, 1, Shine);
    Fill(painter, 24, 24, 1, 2, Sign);

    Fill(painter, 0, 29, 32, 2, Ground);
}

} // namespace

QImage DrawShopIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    Smooth(painter);
    painter.scale(size / 32.0, size / 32.0);
    PaintShop(painter);
    return icon;
}

QImage DrawShopIcon16Colours()
{
    QImage drawn(32, 32, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        PaintShop(painter);
    }
    // Every cell holds exactly one colour of the palette, so each pixel maps
    // to its entry without any dithering.
    QImage icon(32, 32, QImage::Format_Indexed8);
    icon.setColorTable(Palette);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            icon.setPixel(x, y, static_cast<uint>(Palette.indexOf(drawn.pixel(x, y))));
    }
    return icon;
}
