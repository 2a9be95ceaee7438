#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by a test, which the test owns: whatever becomes of the
// test, the program does not outlive this object, nor the test process. What
// it writes to its standard output and error is kept, so that a test can show
// it when the program fails.
class ChildProcess {
public:
    // How the program is started, besides its command and environment, as
    // a session may start it. The signals that a session sends to end a
    // program (SIGHUP, SIGINT, SIGQUIT, SIGTERM) come to it with their
    // default action, whatever the test process does with them, but for
    // those ignored here, as nohup ignores SIGHUP.
    struct Start {
        // The descriptor, when given, stays open in the program under the
        // same number.
        int passedFd = -1;
        // Standard output and error closed rather than kept.
        bool outputsClosed = false;
        std::vector<int> ignoredSignals;
    };

    // Starts command[0] (looked up in PATH when it has no slash) with the
    // given arguments and environment.
    ChildProcess(const std::vector<std::string> &command,
                 const std::vector<std::string> &environment, const Start &start);
    ChildProcess(const std::vector<std::string> &command,
                 const std::vector<std::string> &environment, int passedFd = -1)
        : ChildProcess(command, environment, Start{passedFd, false, {}})
    {}
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    ~ChildProcess();

    pid_t Pid() const { return pid_; }
    // The program's name and arguments, for messages.
    const std::string &CommandLine() const { return commandLine_; }

    // Waits up to the timeout for the program to end, and says how it ended
    // ("exit status 0", "killed by signal 11"); nothing while it still runs.
    // A zero timeout only looks.
    std::optional<std::string> WaitForExit(std::chrono::milliseconds timeout);

    // All that the program has written so far to its standard output, and
    // to its standard error.
    std::string Output() const;
    std::string Errors() const;

private:
    pid_t pid_ = -1;
    std::string commandLine_;
    // Anonymous files rather than pipes: the program never blocks on a full
    // pipe that nobody reads, and its words stay readable after it ended.
    int outputFd_ = -1;
    int errorsFd_ = -1;
    std::optional<std::string> ending_;
};
