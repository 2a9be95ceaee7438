#include "toolkit/ScreenPixels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct Scaling {
    QRectF box;
    QPoint origin;
    qreal ratio;
    QRect pixels;
};

void PrintTo(const Scaling &scaling, std::ostream *out)
{
    *out << "ratio " << scaling.ratio << " about " << scaling.origin.x() << ","
         << scaling.origin.y();
}

// A box at 100 %, 150 % and 200 %, on a screen at the origin and on one to
// the right of another: each edge lands on the pixel it falls in, so that
// neighbouring boxes stay neighbours, and the screen's corner stays put.
TEST(ScreenPixels, ScalesEachEdgeAboutTheScreensCorner)
{
    const std::vector<Scaling> cases = {
        {QRectF(1161, 265, 121, 28), QPoint(0, 0), 1, QRect(1161, 265, 121, 28)},
        {QRectF(1161, 265, 121, 28), QPoint(0, 0), 2, QRect(2322, 530, 242, 56)},
        {QRectF(1161, 265, 121, 28), QPoint(0, 0), 1.5, QRect(1742, 398, 181, 42)},
        {QRectF(1164.5, 270, 9.5, 20), QPoint(0, 0), 1.5, QRect(1747, 405, 14, 30)},
        {QRectF(1174, 270, 9.5, 20), QPoint(0, 0), 1.5, QRect(1761, 405, 14, 30)},
        {QRectF(2000, 100, 10, 10), QPoint(1920, 0), 2, QRect(2080, 200, 20, 20)},
    };
    for (const Scaling &scaling : cases) {
        EXPECT_EQ(ScaledAbout(scaling.box, scaling.origin, scaling.ratio), scaling.pixels)
            << testing::PrintToString(scaling);
        EXPECT_EQ(UnscaledAbout(scaling.pixels.topLeft(), scaling.origin, scaling.ratio),
                  scaling.box.topLeft().toPoint())
            << testing::PrintToString(scaling);
    }
}

} // namespace
