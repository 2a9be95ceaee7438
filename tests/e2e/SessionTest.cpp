// What the session does to the game from outside its window: the signals a
// logout, a closed terminal or Ctrl+C send, a signal that nohup ignores,
// and standard streams closed at start.

#include "GameOnXvfb.h"
#include "Player.h"
#include "WindowDesign.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <optional>
#include <string>

namespace {

using NamedCases::PrintTo;

using namespace std::chrono_literals;

// A failing refresh is reported once it has lasted a second; a loaded
// machine may take much longer to show the report.
constexpr auto ReportTimeout = 30s;

// The bits of a signal mask that /proc/PID/status shows in hexadecimal
// ("SigIgn:", "SigCgt:").
unsigned long long SignalMask(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    }
    ADD_FAILURE() << "no " << field << " in the game's status";
    return 0;
}

bool InMask(unsigned long long mask, int signalNumber)
{
    return (mask >> (signalNumber - 1) & 1) != 0;
}

// Where the game's descriptor leads.
std::string OpenedAs(pid_t pid, int fd)
{
    char target[PATH_MAX] = {};
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    return readlink(link.c_str(), target, sizeof target - 1) > 0 ? target : "(closed)";
}

class SessionTest : public GameOnXvfb {
protected:
    // A refused price in the first field, whose report then stands open.
    void OpenAReport(Player &player)
    {
        const WindowDesign::Rect field = WindowDesign::Game().Control("Edit1");
        player.Click(field.CentreX(), field.CentreY());
        player.Keys("ctrl+a");
        player.Type("abc");
        ASSERT_TRUE(PollUntil([&] { return player.OtherWindows() == 1; }, ReportTimeout))
            << "the refused price gave " << player.OtherWindows() << " reports";
    }
};

struct SessionSignal {
    const char *name;
    int number;
};

class SessionSignalTest : public SessionTest, public testing::WithParamInterface<SessionSignal> {};

TEST_P(SessionSignalTest, ClosesTheGameWithStatusZeroWhileAReportIsOpen)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);
    ASSERT_NO_FATAL_FAILURE(OpenAReport(player));

    kill(Game().Pid(), GetParam().number);

    EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionSignalTest,
                         testing::Values(SessionSignal{"Logout", SIGTERM},
                                         SessionSignal{"TerminalClosed", SIGHUP},
                                         SessionSignal{"CtrlC", SIGINT}),
                         NamedCases::CaseName);

// Under nohup the terminal's hang-up is ignored, and stays so; the other
// two still close the game, and SIGQUIT keeps its default, which ends the
// process with a core for whoever asked for one.
TEST_F(SessionTest, AHangUpIgnoredAtStartStaysIgnored)
{
    const std::optional<X11Window> window = StartGame(
        {}, {},
        ChildProcess::Start{.passedFd = -1, .outputsClosed = false, .ignoredSignals = {SIGHUP}});
    ASSERT_TRUE(window);
    const pid_t game = Game().Pid();
    const unsigned long long ignored = SignalMask(game, "SigIgn");
    const unsigned long long caught = SignalMask(game, "SigCgt");
    EXPECT_TRUE(InMask(ignored, SIGHUP));
    EXPECT_TRUE(InMask(caught, SIGTERM));
    EXPECT_TRUE(InMask(caught, SIGINT));
    EXPECT_FALSE(InMask(caught, SIGQUIT) || InMask(ignored, SIGQUIT));

    kill(game, SIGHUP);
    Player player(Server(), *window);
    player.CatchUp();
    EXPECT_EQ(Game().WaitForExit(0ms), std::nullopt) << "the ignored hang-up ended the game";

    window->RequestClose();
    EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
}

// Without standard output and error, and without a runtime folder, about
// which Qt warns at start: the warning goes to /dev/null, not into the X
// connection that would otherwise take descriptor 2, and the game plays.
TEST_F(SessionTest, PlaysAndClosesWithItsStandardStreamsClosed)
{
    const std::optional<X11Window> window =
        StartGame({}, {"XDG_RUNTIME_DIR="},
                  ChildProcess::Start{.passedFd = -1, .outputsClosed = true, .ignoredSignals = {}});
    ASSERT_TRUE(window);
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO})
        EXPECT_EQ(OpenedAs(Game().Pid(), fd), "/dev/null") << "descriptor " << fd;

    Player player(Server(), *window);
    const WindowDesign::Rect field = WindowDesign::Game().Control("Edit5");
    const WindowDesign::Rect button = WindowDesign::Game().Control("Button1");
    const WindowDesign::Rect log = WindowDesign::Game().Control("Memo1");
    player.Click(field.CentreX(), field.CentreY());
    player.Type("안녕하세요");
    player.Click(button.CentreX(), button.CentreY());
    const std::string said = player.CopyAllWhen(log.CentreX(), log.CentreY(), [](const auto &text) {
        return text.find("나:안녕하세요\n") != std::string::npos;
    });
    EXPECT_NE(said.find("나:안녕하세요\n"), std::string::npos) << said;

    window->RequestClose();
    EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
}

} // namespace
