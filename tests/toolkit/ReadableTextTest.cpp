#include "toolkit/ReadableText.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

namespace {

using NamedCases::PrintTo;

const QColor SkyBlue(166, 202, 240);
const QColor Yellow(255, 255, 0);
const QColor White(Qt::white);
const QColor Black(Qt::black);

struct Pair {
    const char *name;
    QColor text;
    QColor ground;
    // WCAG 2's ratio, to the two decimals its examples give.
    double contrast;
    // The colour the text is drawn in.
    QColor drawn;
};

const Pair Pairs[] = {
    {"BlackOnWhite", Black, White, 21.00, Black},
    {"WhiteOnBlack", White, Black, 21.00, White},
    {"SameColour", SkyBlue, SkyBlue, 1.00, Black},
    {"BlackOnSkyBlue", Black, SkyBlue, 12.33, Black},
    {"BlackOnYellow", Black, Yellow, 19.56, Black},
    // A dark scheme's text on the design's own grounds.
    {"WhiteOnSkyBlue", White, SkyBlue, 1.70, Black},
    {"WhiteOnYellow", White, Yellow, 1.07, Black},
    // A scheme's own colour that reads is kept, whatever it is.
    {"NavyOnSkyBlue", QColor(0, 0, 128), SkyBlue, 9.40, QColor(0, 0, 128)},
    // Just below and just above the line.
    {"GreyBelowTheLineOnWhite", QColor(119, 119, 119), White, 4.48, Black},
    {"GreyAboveTheLineOnWhite", QColor(118, 118, 118), White, 4.54, QColor(118, 118, 118)},
};

class ReadableText : public testing::TestWithParam<Pair> {};

TEST_P(ReadableText, ContrastAndTheColourDrawn)
{
    const Pair &pair = GetParam();
    EXPECT_NEAR(ContrastRatio(pair.text, pair.ground), pair.contrast, 0.005);
    EXPECT_NEAR(ContrastRatio(pair.ground, pair.text), pair.contrast, 0.005) << "either way round";
    EXPECT_EQ(ReadableTextColour(pair.text, pair.ground), pair.drawn);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReadableText, testing::ValuesIn(Pairs), NamedCases::CaseName);

} // namespace
