#include "ChildProcess.h"

#include "PollUntil.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

std::vector<char *> NullTerminated(const std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (const std::string &s : strings)
        pointers.push_back(const_cast<char *>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child, where only async-signal-safe calls are allowed.
[[noreturn]] void ExecChild(char *const argv[], char *const envp[], int passedFd, pid_t parent,
                            int errorFd)
{
    // A test runner that crashes or is killed takes its X server and game
    // with it, instead of leaving them to pile up.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    if (passedFd >= 0)
        fcntl(passedFd, F_SETFD, 0);
    execvpe(argv[0], argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(errorFd, &error, sizeof error);
    _exit(127);
}

std::string DescribeEnding(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
    return "killed by signal " + std::to_string(WTERMSIG(waitStatus));
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string> &command,
                           const std::vector<std::string> &environment, int passedFd)
{
    if (command.empty())
        throw std::invalid_argument("ChildProcess needs a program to start");
    const std::vector<char *> argv = NullTerminated(command);
    const std::vector<char *> envp = NullTerminated(environment);

    // The child reports a failed exec through this pipe; a successful exec
    // closes it, so the parent reads nothing.
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0)
        ExecChild(argv.data(), envp.data(), passedFd, parent, errorPipe[1]);
    const int forkError = errno;
    close(errorPipe[1]);
    if (pid_ < 0) {
        close(errorPipe[0]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(forkError));
    }

    int execError = 0;
    ssize_t got;
    do {
        got = read(errorPipe[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    if (got > 0) {
        int waitStatus = 0;
        waitpid(pid_, &waitStatus, 0);
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(execError));
    }
}

ChildProcess::~ChildProcess()
{
    if (ending_)
        return;
    kill(pid_, SIGTERM);
    if (!WaitForExit(std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        int waitStatus = 0;
        waitpid(pid_, &waitStatus, 0);
    }
}

std::optional<std::string> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    PollUntil(
        [this] {
            int waitStatus = 0;
            if (!ending_ && waitpid(pid_, &waitStatus, WNOHANG) == pid_)
                ending_ = DescribeEnding(waitStatus);
            return ending_.has_value();
        },
        timeout);
    return ending_;
}
