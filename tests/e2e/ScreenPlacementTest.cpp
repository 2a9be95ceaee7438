// Where the window opens on screens of several sizes and scales, with and
// without a window manager: where the design's place and size fit, there;
// elsewhere moved, and shrunk where need be, so that all of it, frame
// included, lies on the screen.

#include "GameOnXvfb.h"
#include "Player.h"
#include "WindowDesign.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using NamedCases::PrintTo;

struct ScreenCase {
    const char *name;
    XvfbServer::ScreenSize screen;
    // QT_SCALE_FACTOR, Qt's own setting for a screen's density.
    const char *scale;
    bool windowManager;
    // Whether the designed place and size fit, and the window stands there.
    bool designFits;
    // Whether the client area holds the whole scaled design in each
    // direction; where it does not, the scroll bars reach the rest.
    bool fullWidth;
    bool fullHeight;
};

const ScreenCase Screens[] = {
    {"LargeUnderAWindowManager", XvfbServer::LargeScreen, "1", true, true, true, true},
    {"Laptop1366x768", {1366, 768}, "1", false, false, true, true},
    {"Laptop1366x768UnderAWindowManager", {1366, 768}, "1", true, false, true, true},
    {"Scaled1400x900", {1400, 900}, "1.25", false, false, false, true},
    {"Scaled1400x900UnderAWindowManager", {1400, 900}, "1.25", true, false, false, true},
};

// The window's frame on the screen, in device pixels.
struct Outline {
    int left;
    int top;
    int right;
    int bottom;
};

std::ostream &operator<<(std::ostream &out, const Outline &outline)
{
    return out << outline.left << "," << outline.top << " to " << outline.right << ","
               << outline.bottom;
}

Outline OutlineOf(const X11Window &window)
{
    const auto [x, y] = window.Position();
    const auto [width, height] = window.ClientSize();
    const X11Window::Frame frame = window.FrameExtents();
    return {x - frame.left, y - frame.top, x + width + frame.right, y + height + frame.bottom};
}

class ScreenPlacementTest : public GameOnXvfb, public testing::WithParamInterface<ScreenCase> {
protected:
    ScreenPlacementTest()
        : GameOnXvfb({.screen = GetParam().screen,
                      .scaleFactor = GetParam().scale,
                      .windowManager = GetParam().windowManager})
    {}

    static int Scaled(int length) { return static_cast<int>(std::ceil(length * Scale())); }
    static double Scale() { return std::stod(GetParam().scale); }

    bool OnTheScreen(const Outline &outline) const
    {
        return outline.left >= 0 && outline.top >= 0 && outline.right <= GetParam().screen.width &&
               outline.bottom <= GetParam().screen.height;
    }
};

TEST_P(ScreenPlacementTest, OpensWhollyOnTheScreen)
{
    const ScreenCase &screen = GetParam();
    const WindowDesign::Rect design = WindowDesign::Game().Window();
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);

    // A window manager frames the window, and may move it, as it shows.
    Outline outline = OutlineOf(*window);
    PollUntil(
        [&] {
            outline = OutlineOf(*window);
            const bool framed = window->FrameExtents().top > 0;
            return OnTheScreen(outline) && framed == screen.windowManager;
        },
        WindowTimeout);
    EXPECT_TRUE(OnTheScreen(outline)) << "the window spans " << outline << " on a screen of "
                                      << screen.screen.width << "x" << screen.screen.height;

    // Each case's screen was chosen for the design's window, of the size
    // that this says; a design of another size needs its cases chosen anew.
    const auto [width, height] = window->ClientSize();
    const std::string chosenFor = "the case was chosen for a window of " +
                                  std::to_string(design.width) + "x" +
                                  std::to_string(design.height) + " at " +
                                  std::to_string(design.left) + "," + std::to_string(design.top);
    if (screen.designFits) {
        EXPECT_EQ(outline.left, Scaled(design.left)) << chosenFor;
        EXPECT_EQ(outline.top, Scaled(design.top)) << chosenFor;
    }
    if (screen.fullWidth)
        EXPECT_GE(width, Scaled(design.width)) << chosenFor;
    else
        EXPECT_LT(width, Scaled(design.width)) << chosenFor;
    if (screen.fullHeight)
        EXPECT_GE(height, Scaled(design.height)) << chosenFor;
    else
        EXPECT_LT(height, Scaled(design.height)) << chosenFor;
}

// A laptop's screen, too short for the designed place: the controls of the
// bottom row, which stood below the screen's edge there, answer the mouse.
class LaptopScreenTest : public GameOnXvfb {
protected:
    LaptopScreenTest()
        : GameOnXvfb({.screen = {1366, 768}, .scaleFactor = {}, .windowManager = true})
    {}
};

TEST_F(LaptopScreenTest, PlayerSpeaksWithTheBottomRow)
{
    const WindowDesign::Rect field = WindowDesign::Game().Control("Edit5");
    const WindowDesign::Rect button = WindowDesign::Game().Control("Button1");
    const WindowDesign::Rect log = WindowDesign::Game().Control("Memo1");
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);

    player.Click(field.CentreX(), field.CentreY());
    player.Type("hello");
    player.Click(button.CentreX(), button.CentreY());

    const auto spoken = [](const std::string &text) {
        return text.find("\n나:hello\n") != std::string::npos;
    };
    EXPECT_TRUE(spoken(player.CopyAllWhen(log.CentreX(), log.CentreY(), spoken)))
        << "the remark did not reach the log";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPlacementTest, testing::ValuesIn(Screens),
                         NamedCases::CaseName);

} // namespace
