#include "ChildProcess.h"
#include "DisplayFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr std::chrono::seconds Deadline(30);

struct NoDisplayCase {
    std::string name;
    std::vector<std::string> environment;
};

std::ostream &operator<<(std::ostream &out, const NoDisplayCase &noDisplayCase)
{
    return out << noDisplayCase.name;
}

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, GameSaysSoInBothLanguagesAndEndsWithStatus1)
{
    ChildProcess game({MOROBIN_BINARY}, GetParam().environment);
    EXPECT_EQ(game.WaitForExit(Deadline), "exit status 1");
    const std::string message = game.Errors();
    // One message of a Korean and an English line, each naming the
    // variable to look at, and nothing of Qt's.
    ASSERT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
    const std::string korean = message.substr(0, message.find('\n'));
    const std::string english = message.substr(korean.size() + 1);
    EXPECT_TRUE(korean.starts_with("모로빈:")) << message;
    EXPECT_NE(korean.find("DISPLAY"), std::string::npos) << message;
    EXPECT_TRUE(english.starts_with("Morobin:")) << message;
    EXPECT_NE(english.find("no display"), std::string::npos) << message;
    EXPECT_NE(english.find("DISPLAY"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplayTest,
    testing::Values(NoDisplayCase{"EmptyEnvironment", {}},
                    NoDisplayCase{"XServerGone", {"DISPLAY=" + UnusedXDisplay()}},
                    NoDisplayCase{"X11ChosenWithoutDisplay", {"QT_QPA_PLATFORM=xcb"}},
                    NoDisplayCase{"WaylandCompositorGone",
                                  {"WAYLAND_DISPLAY=wayland-none",
                                   "XDG_RUNTIME_DIR=/nonexistent/morobin-runtime"}}),
    [](const testing::TestParamInfo<NoDisplayCase> &test) { return test.param.name; });

} // namespace
