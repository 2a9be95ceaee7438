#include "ChildProcess.h"
#include "DisplayFixtures.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

constexpr std::chrono::seconds Deadline(30);

// The variables' values may name the servers of TestDisplays.
struct NoDisplayCase {
    std::string name;
    std::vector<std::string> environment;
    // What the English line says, and the variable both lines name.
    std::string says;
    std::string variable;
};

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase> {
protected:
    TestDisplays displays;
};

// Qt neither aborts nor waits for ever: the game says why it cannot show
// its window and ends.
TEST_P(NoDisplayTest, GameSaysWhyInBothLanguagesAndEndsWithStatus1)
{
    std::vector<std::string> environment;
    for (const std::string &variable : GetParam().environment)
        environment.push_back(displays.Resolve(variable));
    ChildProcess game({MOROBIN_BINARY}, environment);
    EXPECT_EQ(game.WaitForExit(Deadline), "exit status 1");
    const std::string errors = game.Errors();
    // One message of a Korean and an English line, each naming the
    // variable to look at, and nothing of Qt's; the X library may say
    // before it what the server answered.
    const std::size_t start = errors.find("모로빈:");
    ASSERT_NE(start, std::string::npos) << errors;
    EXPECT_EQ(errors.find("Qt"), std::string::npos) << errors;
    const std::string message = errors.substr(start);
    ASSERT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
    const std::string korean = message.substr(0, message.find('\n'));
    const std::string english = message.substr(korean.size() + 1);
    EXPECT_NE(korean.find(GetParam().variable), std::string::npos) << message;
    EXPECT_TRUE(english.starts_with("Morobin:")) << message;
    EXPECT_NE(english.find(GetParam().says), std::string::npos) << message;
    EXPECT_NE(english.find(GetParam().variable), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplayTest,
    testing::Values(
        NoDisplayCase{"EmptyEnvironment", {}, "no display", "DISPLAY"},
        NoDisplayCase{"XServerGone", {"DISPLAY={dead-x}"}, "no display", "DISPLAY"},
        NoDisplayCase{"X11ChosenWithoutDisplay", {"QT_QPA_PLATFORM=xcb"}, "no display", "DISPLAY"},
        NoDisplayCase{
            "WaylandCompositorGone",
            {"WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=/nonexistent/morobin-runtime"},
            "no display",
            "DISPLAY"},
        NoDisplayCase{"WaylandSocketAnsweringJunk",
                      {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-junk",
                       "XDG_RUNTIME_DIR={runtime}"},
                      "does not answer as a Wayland compositor",
                      "WAYLAND_DISPLAY"},
        NoDisplayCase{"WaylandSocketThatNeverAnswers",
                      {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-silent",
                       "XDG_RUNTIME_DIR={runtime}"},
                      "does not answer as a Wayland compositor",
                      "WAYLAND_DISPLAY"},
        NoDisplayCase{"XAuthorityRefused",
                      {"DISPLAY={strict-x}", "XAUTHORITY={runtime}/none"},
                      "refused the authorisation",
                      "XAUTHORITY"}),
    NamedCases::CaseName);

} // namespace
