#include "DisplayFixtures.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::chrono::seconds Deadline(30);

struct Ending {
    std::string how;
    std::string errorOutput;
};

std::string DescribeEnding(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
    return "killed by signal " + std::to_string(WTERMSIG(waitStatus));
}

// Runs the game with exactly this environment and collects what it writes
// on stderr until it ends; a game still running at the deadline is killed.
Ending RunGame(const std::vector<std::string> &environment)
{
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    std::vector<char *> envp;
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);
    char program[] = MOROBIN_BINARY;
    char *argv[] = {program, nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(errorPipe[1]);
    if (spawned != 0) {
        close(errorPipe[0]);
        throw std::runtime_error(std::string("cannot start the game: ") + std::strerror(spawned));
    }

    Ending ending;
    const auto deadline = std::chrono::steady_clock::now() + Deadline;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{errorPipe[0], POLLIN, 0};
        const int polled =
            left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        char buffer[4096];
        const ssize_t got = polled > 0 ? read(errorPipe[0], buffer, sizeof buffer) : -1;
        if (got <= 0)
            break;
        ending.errorOutput.append(buffer, static_cast<std::size_t>(got));
    }
    close(errorPipe[0]);
    if (std::chrono::steady_clock::now() >= deadline)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ending.how = DescribeEnding(status);
    return ending;
}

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
    const Ending ending = RunGame(GetParam().environment);
    EXPECT_EQ(ending.how, "exit status 1");
    const std::string &message = ending.errorOutput;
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
