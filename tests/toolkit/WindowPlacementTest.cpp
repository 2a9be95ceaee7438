#include "toolkit/WindowPlacement.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using NamedCases::PrintTo;

// The design's outer rectangle: its place, and its client area with the
// frame it was made for.
const QRect Designed(185, 129, 1170, 690);

struct PlacementCase {
    const char *name;
    QRect available;
    QRect placed;
};

class FitOnAreaTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(FitOnAreaTest, PutsTheWindowWhollyOnTheArea)
{
    EXPECT_EQ(FitOnArea(Designed, GetParam().available), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FitOnAreaTest,
    testing::Values(PlacementCase{"LargeScreenKeepsTheDesign", QRect(0, 0, 2800, 1800), Designed},
                    PlacementCase{"ExactFitKeepsTheDesign", QRect(185, 129, 1170, 690), Designed},
                    PlacementCase{"ShortScreenMovesItUp", QRect(0, 0, 1366, 768),
                                  QRect(185, 78, 1170, 690)},
                    PlacementCase{"NarrowScreenMovesItLeft", QRect(0, 0, 1280, 1024),
                                  QRect(110, 129, 1170, 690)},
                    PlacementCase{"NarrowerThanTheWindowShrinksItsWidth", QRect(0, 0, 1120, 720),
                                  QRect(0, 30, 1120, 690)},
                    PlacementCase{"SmallerInBothShrinksItToTheArea", QRect(0, 0, 1024, 600),
                                  QRect(0, 0, 1024, 600)},
                    PlacementCase{"PanelAboveMovesItDown", QRect(0, 200, 2800, 1600),
                                  QRect(185, 200, 1170, 690)},
                    PlacementCase{"SecondScreenLeftOfThePrimary", QRect(-1920, 0, 1920, 1080),
                                  QRect(-1170, 129, 1170, 690)}),
    NamedCases::CaseName);

struct RatioCase {
    const char *name;
    qreal ratio;
    QSize holding;
};

class SizeHoldingTest : public testing::TestWithParam<RatioCase> {};

// The design's client area, and what its device pixels must cover.
const QSize DesignedClient(1154, 651);

// The device length that a window manager keeping to Qt's steps of one
// logical pixel gives for a logical length.
int SteppedDeviceLength(int length, qreal ratio)
{
    // The ratio has to be at least 0.5, since a smaller one rounds to a step of 0 and the division
    // below would fail.
    const int step = qRound(ratio);
    // The integer division drops the remainder, so the length goes down to a whole step: 1154 at
    // 1.5 is 1731, and steps of 2 leave 1730.
    return qRound(length * ratio) / step * step;
}

TEST_P(SizeHoldingTest, CoversTheScaledDesignInFullWithTheLeastExtra)
{
    const qreal ratio = GetParam().ratio;
    const QSize holding = SizeHolding(DesignedClient, ratio);
    EXPECT_EQ(holding, GetParam().holding);
    // These bounds only prove that the design is covered; that the size is the least one rests on
    // the exact sizes in the table.
    EXPECT_GE(SteppedDeviceLength(holding.width(), ratio), DesignedClient.width() * ratio);
    EXPECT_GE(SteppedDeviceLength(holding.height(), ratio), DesignedClient.height() * ratio);
}

INSTANTIATE_TEST_SUITE_P(Ratios, SizeHoldingTest,
                         testing::Values(RatioCase{"Whole1", 1.0, QSize(1154, 651)},
                                         RatioCase{"Whole2", 2.0, QSize(1154, 651)},
                                         RatioCase{"RoundedUp1_25", 1.25, QSize(1154, 651)},
                                         RatioCase{"TenthsLost1_1", 1.1, QSize(1155, 652)},
                                         RatioCase{"StepsOf2Lose1_5", 1.5, QSize(1155, 652)},
                                         RatioCase{"QuarterLost1_75", 1.75, QSize(1154, 652)},
                                         RatioCase{"StepsOf2Lose2_25", 2.25, QSize(1155, 652)},
                                         RatioCase{"StepsOf3Lose2_5", 2.5, QSize(1155, 652)}),
                         NamedCases::CaseName);

// Rounding that product straight up would ask for 111 device pixels, and so for a length of 101.
TEST(SizeHolding, TakesAWholeProductAsWholeDespiteFloatingPointError)
{
    // 100 x 1.1 comes out a little above 110 in binary floating point.
    EXPECT_EQ(SizeHolding(QSize(100, 100), 1.1), QSize(100, 100));
}

// A notice of 100 x 40 over a window of 400 x 300, whose middle place is
// (150, 130, 100, 40).
struct ClearCase {
    const char *name;
    QRect area;
    std::vector<QRect> obstacles;
    QRect placed;
};

const QRect Window(0, 0, 400, 300);
const QSize Notice(100, 40);

class ClearOfTest : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearOfTest, StandsNearestTheMiddleWhereItCoversNothing)
{
    const ClearCase &clear = GetParam();
    const QRect placed = ClearOf(Notice, clear.area, clear.obstacles);
    EXPECT_EQ(placed, clear.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ClearOfTest,
    testing::Values(
        ClearCase{"NoneInTheMiddle", Window, {QRect(0, 0, 40, 20)}, QRect(150, 130, 100, 40)},
        // A caption across the middle: the notice goes above or below it,
        // whichever is nearer, to the nearest of the places it tries, four
        // pixels apart.
        ClearCase{
            "CaptionAcrossTheMiddle", Window, {QRect(100, 140, 200, 20)}, QRect(148, 100, 100, 40)},
        ClearCase{"CaptionsAboveAndBelow",
                  Window,
                  {QRect(0, 100, 400, 20), QRect(0, 180, 400, 20), QRect(180, 120, 20, 60)},
                  QRect(200, 128, 100, 40)},
        ClearCase{"EveryPlaceCovers", Window, {QRect(0, 0, 400, 300)}, QRect(150, 130, 100, 40)},
        ClearCase{"AreaSmallerThanTheNotice",
                  QRect(0, 0, 80, 30),
                  {QRect(0, 0, 80, 30)},
                  QRect(-10, -5, 100, 40)}),
    NamedCases::CaseName);

} // namespace
