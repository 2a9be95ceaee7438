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
    // Starts command[0] (looked up in PATH when it has no slash) with the
    // given arguments and environment. The descriptor passedFd, when given,
    // stays open in the program under the same number.
    ChildProcess(const std::vector<std::string> &command,
                 const std::vector<std::string> &environment, int passedFd = -1);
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
