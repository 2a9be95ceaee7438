// Where the accessibility bus says the price fields and their characters
// are, against where the screen shows them, at 100 %, 150 % and 200 %:
// a magnifier that follows the focus or the caret looks at the field.

#include "AccessibleGame.h"
#include "AccessiblePlaces.h"
#include "Environment.h"
#include "GameOnXvfb.h"
#include "RunTool.h"
#include "SessionBus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace AccessibleGame;

// Runs the game at one scale per test and compares two sources: the boxes a helper tool prints for
// the accessible objects, and the pixels of the captured window. SetUp starts the bus before the
// game, whose environment needs the bus's variables, and waits for a field to appear. The test
// then takes the boxes, the picture and the window's position, and goes through this list of
// names. Boxes are in screen pixels and the picture counts from the window's corner, so the
// window's position is subtracted to look up a pixel and added to compare.
const std::vector<std::string> PriceFields = {"책 가격", "문구세트 가격", "USB지우개 가격",
                                              "뽑기 가격"};

// WhiteInside stops at the first pixel that is not exactly this, so even a slightly tinted one
// ends the inside.
constexpr Rgb White{255, 255, 255};

// Right and bottom are the last pixels inside, not the first ones past it.
struct Box {
    int left, top, right, bottom;
};

std::ostream &operator<<(std::ostream &out, const Box &box)
{
    return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom
               << ")";
}

// A place at x 10 of width 5 spans 10 to 14; a width of 0 would give a right edge one less than
// the left.
Box BoxOf(const AccessiblePlace &place)
{
    return {place.x, place.y, place.x + place.width - 1, place.y + place.height - 1};
}

// The channels are added as int, so the sum cannot wrap: 127+128+128 = 383 is dark, 128 in each
// gives 384 and is not.
bool Dark(const Rgb &colour)
{
    return colour.red + colour.green + colour.blue < 3 * 128;
}

class ScaledExtentsTest : public GameOnXvfb, public testing::WithParamInterface<const char *> {
protected:
    ScaledExtentsTest()
        : GameOnXvfb({.screen = {3200, 2000}, .scaleFactor = GetParam(), .windowManager = false})
    {}

    void SetUp() override
    {
        GameOnXvfb::SetUp();
        bus_ = std::make_unique<SessionBus>();
        window_ = StartGame({}, bus_->ClientVariables());
        ASSERT_TRUE(window_);
        ASSERT_TRUE(Field(TreeWhen(*bus_, Game().Pid(), [](const auto &now) {
            return Field(now).has_value();
        }))) << "the game never showed itself to the screen reader";
    }

    // Slack builds on this: "1" allows 2 pixels, "1.5" allows 3 and "2" allows 4.
    static double Scale() { return std::stod(GetParam()); }
    // How far a box may reach past what it holds: a field's frame, or a
    // character's bearing, a pixel or so at 100 %.
    static int Slack() { return static_cast<int>(std::ceil(2 * Scale())); }

    // Where the bus places each object and each character of a text, on the
    // screen, once every price field has a place.
    std::vector<AccessiblePlace> ScreenPlaces()
    {
        // Declared outside the poll so that the last reading is returned even when time runs out;
        // the test then names the field that has no place.
        std::vector<AccessiblePlace> places;
        PollUntil(
            [&] {
                places = ParsePlaces(
                    RunTool({MOROBIN_ACCESSIBLE_EXTENTS, std::to_string(Game().Pid()), "screen"},
                            WithVariables(Server().ClientEnvironment(), bus_->PlayerVariables()),
                            Timeout)
                        .output);
                // All the fields must have a place in the same reading, as each try replaces the
                // list.
                for (const std::string &name : PriceFields)
                    if (!Find(places, name))
                        return false;
                return true;
            },
            Timeout);
        return places;
    }

    // Gives the index rather than the place, because the field's characters are the entries right
    // after it in the list.
    static std::optional<std::size_t> Find(const std::vector<AccessiblePlace> &places,
                                           const std::string &name)
    {
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].role == "text" && places[i].name == name && places[i].width > 0)
                return i;
        return std::nullopt;
    }

    // The field's white inside as the screen shows it, found from a point in
    // it; at its top row, above the digits, it runs from side to side.
    static Box WhiteInside(const WindowImage &image, int x, int y)
    {
        // Starts as the single pixel at the point, which the caller has checked to be white, and
        // grows in the picture's own coordinates.
        Box inside{x, y, x, y};
        while (inside.top > 0 && image.At(x, inside.top - 1) == White)
            --inside.top;
        while (inside.bottom + 1 < image.Height() && image.At(x, inside.bottom + 1) == White)
            ++inside.bottom;
        // The sides are walked along the top row just found, so the upward walk must come first;
        // on the point's own row a digit would stop them early.
        while (inside.left > 0 && image.At(inside.left - 1, inside.top) == White)
            --inside.left;
        while (inside.right + 1 < image.Width() && image.At(inside.right + 1, inside.top) == White)
            ++inside.right;
        return inside;
    }

    std::unique_ptr<SessionBus> bus_;
    // Empty until StartGame; the test may dereference it because a failed assertion in SetUp keeps
    // the test body from running.
    std::optional<X11Window> window_;
};

TEST_P(ScaledExtentsTest, EachPriceFieldAndItsCharactersLieWhereTheScreenShowsThem)
{
    const std::vector<AccessiblePlace> places = ScreenPlaces();
    const WindowImage image = CapturePainted(*window_);
    const auto [windowX, windowY] = window_->Position();
    const auto onScreen = [&](const Box &box) {
        return Box{box.left + windowX, box.top + windowY, box.right + windowX,
                   box.bottom + windowY};
    };

    for (const std::string &name : PriceFields) {
        const std::optional<std::size_t> at = Find(places, name);
        ASSERT_TRUE(at) << name << " has no place";
        const Box field = BoxOf(places[*at]);
        const int x = (field.left + field.right) / 2 - windowX;
        const int y = (field.top + field.bottom) / 2 - windowY;
        // The bounds are tested before At reads the pixel, since a wrong place may lie outside the
        // window.
        ASSERT_TRUE(x >= 0 && y >= 0 && x < image.Width() && y < image.Height() &&
                    image.At(x, y) == White)
            << name << " is placed at " << field << ", where the screen shows no field";
        const Box inside = onScreen(WhiteInside(image, x, y));
        EXPECT_TRUE(field.left <= inside.left && field.top <= inside.top &&
                    field.right >= inside.right && field.bottom >= inside.bottom)
            << name << " at " << field << " does not hold its inside " << inside;
        // Together with the check before, this holds each edge to between 0 and Slack pixels
        // outside the white. Without it, a box as large as the window would pass.
        EXPECT_TRUE(inside.left - field.left <= Slack() && inside.top - field.top <= Slack() &&
                    field.right - inside.right <= Slack() &&
                    field.bottom - inside.bottom <= Slack())
            << name << " at " << field << " reaches far past its inside " << inside;

        // The digits, each a run of dark columns in the inside, lie in the
        // boxes of the characters, which follow the field's place; the caret's
        // box at the end follows the last.
        const Box shown = WhiteInside(image, x, y);
        // First and last column of each run, in screen pixels: ink in picture columns 5, 6, 7 and
        // 9 with the window at 100 gives (105, 107) and (109, 109).
        std::vector<std::pair<int, int>> runs;
        for (int column = shown.left; column <= shown.right; ++column) {
            bool ink = false;
            for (int row = shown.top; row <= shown.bottom && !ink; ++row)
                ink = Dark(image.At(column, row));
            if (ink && !runs.empty() && runs.back().second == column - 1 + windowX)
                runs.back().second = column + windowX;
            else if (ink)
                runs.emplace_back(column + windowX, column + windowX);
        }
        std::vector<Box> characters;
        for (std::size_t i = *at + 1; i < places.size() && places[i].role == "character"; ++i)
            characters.push_back(BoxOf(places[i]));
        ASSERT_FALSE(runs.empty()) << name << " shows no digits";
        // The final entry is the caret's box and the one before it the last digit's, so the index
        // size() - 2 below needs at least two.
        ASSERT_GE(characters.size(), 2u) << name << " has no characters";
        const Box first = characters.front();
        EXPECT_TRUE(first.left - Slack() <= runs.front().first &&
                    runs.front().second <= first.right + Slack())
            << name << "'s first character is placed at " << first << ", its ink is in columns "
            << runs.front().first << " to " << runs.front().second;
        const Box last = characters[characters.size() - 2];
        EXPECT_TRUE(last.left - Slack() <= runs.back().first &&
                    runs.back().second <= last.right + Slack())
            << name << "'s last character is placed at " << last << ", its ink is in columns "
            << runs.back().first << " to " << runs.back().second;
        EXPECT_TRUE(inside.top <= first.top && first.bottom <= inside.bottom)
            << name << "'s first character at " << first << " is not within " << inside;
        const Box caret = characters.back();
        // A last digit spanning 60 to 67 puts the caret at 68, give or take Slack; its right edge
        // is not checked.
        EXPECT_NEAR(caret.left, last.right + 1, Slack()) << name << "'s caret at the end";
        EXPECT_EQ(caret.top, last.top) << name << "'s caret at the end";
        EXPECT_EQ(caret.bottom, last.bottom) << name << "'s caret at the end";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledExtentsTest, testing::Values("1", "1.5", "2"),
                         [](const testing::TestParamInfo<const char *> &scale) {
                             // GoogleTest allows no dot in a test's name, so "1.5" is spelled out
                             // as Scale150, while "1" and "2" take "00" to become Scale100 and
                             // Scale200.
                             return std::string("Scale") + (std::string(scale.param) == "1.5"
                                                                ? "150"
                                                                : scale.param + std::string("00"));
                         });

} // namespace
