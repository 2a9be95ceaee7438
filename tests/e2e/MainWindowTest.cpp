#include "GameOnXvfb.h"
#include "ScenePixels.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Points clear of every text and picture, so that what the timers and the
// pictures do later cannot change them.
const PixelCase ScenePixels[] = {
    {"sky between the log and the captions", 230, 150, SkyBlue},
    {"sky right of the note", 650, 150, SkyBlue},
    {"sky under the captions", 500, 340, SkyBlue},
    {"sky left of the floor", 260, 500, SkyBlue},
    {"sky right of the floor", 740, 500, SkyBlue},
    {"sign left of its text", 398, 392, Yellow},
    {"sign right of its text", 582, 392, Yellow},
    {"sign above its text", 490, 372, Yellow},
    {"sign below its text, over the floor", 490, 412, Yellow},
    {"sign outline, top", 490, 368, Black},
    {"floor outline, left", 304, 500, Black},
};

struct HatchCase {
    const char *where;
    int left;
    int top;
};

constexpr int HatchSide = 24;

// Squares of the floor away from the sign and the character's picture.
const HatchCase FloorHatch[] = {
    {"floor, left part", 320, 440},
    {"floor, below the sign", 420, 560},
};

// What differs from the designed scene, one line per place; empty when the
// window shows it all.
std::vector<std::string> SceneMismatches(const WindowImage &image)
{
    std::vector<std::string> mismatches = PixelMismatches(image, ScenePixels);
    // The hatch: lime lines and sky-blue gaps, and nothing else.
    const std::set<Rgb> hatch{Lime, SkyBlue};
    for (const HatchCase &square : FloorHatch) {
        const std::set<Rgb> seen = image.ColoursIn(square.left, square.top, HatchSide, HatchSide);
        if (seen != hatch) {
            std::ostringstream line;
            line << square.where << " at " << square.left << "," << square.top << ": colours";
            for (const Rgb &colour : seen)
                line << " " << colour;
            line << " instead of " << Lime << " lines over " << SkyBlue;
            mismatches.push_back(line.str());
        }
    }
    return mismatches;
}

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
    ASSERT_TRUE(window);

    EXPECT_EQ(window->Position(), std::make_pair(185, 129));
    EXPECT_EQ(window->ClientSize(), std::make_pair(1154, 651));
}

TEST_P(MainWindowTest, ShowsTheSkyTheSignAndTheHatchedFloor)
{
    const std::optional<X11Window> window = StartGame(GetParam().arguments);
    ASSERT_TRUE(window);

    const WindowImage image = CaptureWhen(
        *window, [](const WindowImage &shown) { return SceneMismatches(shown).empty(); });

    EXPECT_EQ(SceneMismatches(image), std::vector<std::string>{});
}

TEST_P(MainWindowTest, EndsWithStatusZeroWhenItsWindowIsClosed)
{
    const std::optional<X11Window> window = StartGame(GetParam().arguments);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->AcceptsCloseRequests())
        << "a window manager would kill a window that does not take WM_DELETE_WINDOW";

    window->RequestClose();

    EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
}

INSTANTIATE_TEST_SUITE_P(StartedWith, MainWindowTest, testing::ValuesIn(CommandLines),
                         [](const testing::TestParamInfo<ArgumentCase> &commandLine) {
                             return std::string(commandLine.param.name);
                         });

} // namespace
