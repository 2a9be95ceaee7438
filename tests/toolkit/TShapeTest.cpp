/*
 * Renders shapes onto a coloured parent and checks single pixels of the outline, the fill and the
 * places where the parent must show through. One helper builds the parent and the shape and
 * returns the picture; the tests only pick coordinates in it.
 */
#include "toolkit/TShape.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor Ground(166, 202, 240);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);

// A shape on a sky-blue ground, drawn as the player would see it.
QImage Drawn(TShape::ShapeType type, Qt::BrushStyle style, const QColor &fill, QSize size)
{
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, Ground);
    ground.setPalette(palette);
    ground.resize(size + QSize(20, 20));
    auto *shape = new TShape(&ground);
    shape->setGeometry(QRect(QPoint(10, 10), size));
    shape->setShape(type);
    shape->setBrushStyle(style);
    shape->setBrushColor(fill);
    // Grabs the parent, not the shape, so pixels the shape leaves unpainted come out in the ground
    // colour. Pixel (0, 0) of the result is the shape's top left corner.
    return ground.grab(shape->geometry()).toImage();
}

TEST(TShape, RoundRectHasAnOutlineAYellowFillAndTransparentCorners)
{
    // At 205 by 49 the last pixel is (204, 48) and the middle is (102, 24).
    const QImage image = Drawn(TShape::stRoundRect, Qt::SolidPattern, Yellow, {205, 49});
    EXPECT_EQ(image.pixelColor(0, 0), Ground);
    EXPECT_EQ(image.pixelColor(204, 48), Ground);
    EXPECT_EQ(image.pixelColor(102, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 24), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(204, 24), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(102, 48), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(102, 24), Yellow);
    EXPECT_EQ(image.pixelColor(8, 24), Yellow);
}

TEST(TShape, DiagonalCrossHatchLeavesTheGroundShowingThrough)
{
    const QImage image = Drawn(TShape::stRectangle, Qt::DiagCrossPattern, Lime, {385, 209});
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(384, 208), QColor(Qt::black));
    int lime = 0;
    int ground = 0;
    for (int y = 50; y < 70; ++y) {
        for (int x = 50; x < 70; ++x) {
            // A match adds 1. The 20 by 20 patch has 400 pixels, so a sum of 400 leaves no room
            // for blended colours such as smoothed line edges.
            lime += image.pixelColor(x, y) == Lime;
            ground += image.pixelColor(x, y) == Ground;
        }
    }
    EXPECT_GT(lime, 40);
    EXPECT_GT(ground, 200);
    EXPECT_EQ(lime + ground, 400) << "hatch pixels are either lime or the ground";
}

} // namespace
