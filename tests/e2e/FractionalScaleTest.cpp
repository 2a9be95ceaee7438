// At every scale, fractional ones included, the client area holds the whole
// scaled design on a screen large enough for it: no scroll bar for the
// fraction of a pixel that rounding the design's size would lose, with or
// without a window manager that sizes windows in Qt's steps.

#include "GameOnXvfb.h"
#include "ScenePixels.h"
#include "WindowDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

struct ScaleCase {
    const char *name;
    // QT_SCALE_FACTOR, as a player sets it.
    const char *factor;
};

void PrintTo(const ScaleCase &scale, std::ostream *out)
{
    *out << "QT_SCALE_FACTOR=" << scale.factor;
}

// A scale, and whether a window manager runs.
using ScreenCase = std::tuple<ScaleCase, bool>;

const ScaleCase Scales[] = {
    {"Scale125", "1.25"}, {"Scale150", "1.5"},  {"Scale175", "1.75"},
    {"Scale200", "2"},    {"Scale225", "2.25"}, {"Scale250", "2.5"},
};

// Holds the window at 2.5 times its designed place and size.
constexpr XvfbServer::ScreenSize Screen{3200, 2000};

class FractionalScaleTest : public GameOnXvfb, public testing::WithParamInterface<ScreenCase> {
protected:
    FractionalScaleTest()
        : GameOnXvfb({.screen = Screen,
                      .scaleFactor = std::get<ScaleCase>(GetParam()).factor,
                      .windowManager = std::get<bool>(GetParam())})
    {}

    static double Factor() { return std::stod(std::get<ScaleCase>(GetParam()).factor); }
    // The device pixel in which a design coordinate falls.
    static int Scaled(int coordinate) { return static_cast<int>(std::ceil(coordinate * Factor())); }
};

TEST_P(FractionalScaleTest, ClientAreaHoldsTheScaledDesignWithoutScrollBars)
{
    const WindowDesign::Rect design = WindowDesign::Game().Window();
    // Where the scaled design does not fit the screen, the window is shrunk
    // to it: the test's screen was chosen to hold it at every scale tried.
    ASSERT_TRUE(Scaled(design.width) <= Screen.width && Scaled(design.height) <= Screen.height)
        << "the test's screen of " << Screen.width << "x" << Screen.height
        << " is chosen for a design of " << design.width << "x" << design.height;
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);

    // A window manager may resize the window once more as it frames it.
    std::pair<int, int> size = window->ClientSize();
    PollUntil(
        [&] {
            size = window->ClientSize();
            return size.first >= Scaled(design.width) && size.second >= Scaled(design.height);
        },
        WindowTimeout);
    EXPECT_GE(size.first, Scaled(design.width));
    EXPECT_GE(size.second, Scaled(design.height));

    // The design's last row and column lie clear of every control: sky,
    // where a scroll bar would show its own colours.
    const int lastRow = Scaled(design.height - 1);
    const int lastColumn = Scaled(design.width - 1);
    const auto clear = [&](const WindowImage &shown) {
        return shown.ColoursIn(0, lastRow, lastColumn, 1) == std::set<Rgb>{SkyBlue} &&
               shown.ColoursIn(lastColumn, 0, 1, lastRow) == std::set<Rgb>{SkyBlue};
    };
    const WindowImage image = CaptureWhen(*window, clear);
    EXPECT_EQ(image.ColoursIn(0, lastRow, lastColumn, 1), std::set<Rgb>{SkyBlue})
        << "something stands in the design's last row";
    EXPECT_EQ(image.ColoursIn(lastColumn, 0, 1, lastRow), std::set<Rgb>{SkyBlue})
        << "something stands in the design's last column";
}

INSTANTIATE_TEST_SUITE_P(Scales, FractionalScaleTest,
                         testing::Combine(testing::ValuesIn(Scales), testing::Bool()),
                         [](const testing::TestParamInfo<ScreenCase> &screen) {
                             return std::string(std::get<ScaleCase>(screen.param).name) +
                                    (std::get<bool>(screen.param) ? "UnderAWindowManager" : "");
                         });

} // namespace
