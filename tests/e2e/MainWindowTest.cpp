/*
 * Checks that the game's main window and its ending don't depend on the command line. Each test
 * runs once per entry of CommandLines, starts its own game with those arguments and holds it to
 * the same expectations, taken from WindowDesign and the scene's pixels.
 */
#include "GameOnXvfb.h"
#include "ScenePixels.h"
#include "WindowDesign.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ArgumentCase {
    const char *name;
    std::vector<std::string> arguments;
};

// The game takes no options: whatever the command line holds, Qt's own
// options among it, the window is the same.
const ArgumentCase CommandLines[] = {
    {"NoArguments", {}},
    {"JunkArguments", {"-platform", "offscreen", "--foo", "-style", "windows"}},
};

// Names the case by its command line in ctest's list and in failures.
void PrintTo(const ArgumentCase &commandLine, std::ostream *out)
{
    *out << "morobin";
    for (const std::string &argument : commandLine.arguments)
        *out << " " << argument;
}

class MainWindowTest : public GameOnXvfb, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(MainWindowTest, StandsAtItsDesignedPlaceAndSize)
{
    const std::optional<X11Window> window = StartGame(GetParam().arguments);
    // Had Qt obeyed "-platform offscreen", no window would appear on the X server and the test
    // would stop here.
    ASSERT_TRUE(window);

    const WindowDesign::Rect design = WindowDesign::Game().Window();
    // The fixture runs no window manager by default, so no frame shifts the window from its
    // designed place.
    EXPECT_EQ(window->Position(), std::make_pair(design.left, design.top));
    EXPECT_EQ(window->ClientSize(), std::make_pair(design.width, design.height));
}

TEST_P(MainWindowTest, ShowsTheSkyTheSignAndTheHatchedFloor)
{
    const std::optional<X11Window> window = StartGame(GetParam().arguments);
    ASSERT_TRUE(window);

    // Scale 1 compares at the designed coordinates; comparing lists makes a failure print each
    // mismatch.
    EXPECT_EQ(SceneMismatches(CapturePainted(*window), 1), std::vector<std::string>{});
}

TEST_P(MainWindowTest, EndsWithStatusZeroWhenItsWindowIsClosed)
{
    const std::optional<X11Window> window = StartGame(GetParam().arguments);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->AcceptsCloseRequests())
        << "a window manager would kill a window that does not take WM_DELETE_WINDOW";

    window->RequestClose();

    // A game still running at the timeout yields no status, which fails this comparison just as
    // another status does.
    EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
}

INSTANTIATE_TEST_SUITE_P(StartedWith, MainWindowTest, testing::ValuesIn(CommandLines),
                         NamedCases::CaseName);

} // namespace
