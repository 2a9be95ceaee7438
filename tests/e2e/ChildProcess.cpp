/*
 * Runs a program by fork and exec, with its output and errors going to two anonymous files that
 * can be read at any time. The constructor does what allocates before the fork; the child then
 * sets up its descriptors and signals in ExecChild, and a pipe tells the parent whether the exec
 * failed. WaitForExit reaps the child and records that in ending_, which the destructor checks, as
 * the pid of a reaped child may already belong to another process.
 */
#include "ChildProcess.h"

#include "PollUntil.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// The pointers borrow the strings' memory, so the strings must outlive the result unchanged. Exec
// finds the end by the closing null.
std::vector<char *> NullTerminated(const std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (const std::string &s : strings)
        pointers.push_back(const_cast<char *>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

int AnonymousFile(const char *name)
{
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::string("memfd_create: ") + std::strerror(errno));
    return fd;
}

std::string ReadWhole(int fd)
{
    std::string text;
    char buffer[65536];
    off_t offset = 0;
    ssize_t got;
    // The program writes through a duplicate that shares this file's offset; pread leaves that
    // offset alone, where read would move the place of the program's next words.
    while ((got = pread(fd, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
    return text;
}

struct ChildFds {
    int passed;
    int output;
    int errors;
    int execError;
};

constexpr int SessionSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Whether the signal is among those ignored; a plain loop, as the forked
// child may call nothing that allocates.
bool Ignored(const std::vector<int> &ignored, int signalNumber)
{
    for (const int each : ignored) {
        if (each == signalNumber)
            return true;
    }
    return false;
}

// Runs in the forked child, where only async-signal-safe calls are allowed.
[[noreturn]] void ExecChild(char *const argv[], char *const envp[], const ChildFds &fds,
                            const ChildProcess::Start &start, pid_t parent)
{
    // A test runner that crashes or is killed takes its X server and game
    // with it, instead of leaving them to pile up.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before prctl sends no signal any more, but the child then has another
    // parent.
    if (getppid() != parent)
        _exit(127);
    if (fds.passed >= 0)
        fcntl(fds.passed, F_SETFD, 0);
    const int devNull = open("/dev/null", O_RDONLY);
    // The copies made by dup2 lack close-on-exec, so they survive the exec.
    if (devNull < 0 || dup2(devNull, STDIN_FILENO) < 0 || dup2(fds.output, STDOUT_FILENO) < 0 ||
        dup2(fds.errors, STDERR_FILENO) < 0)
        _exit(127);
    if (start.outputsClosed) {
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
    }
    for (const int signalNumber : SessionSignals) {
        struct sigaction action = {};
        // Exec resets handlers but keeps ignored signals ignored, so a SIGHUP ignored by the test
        // process would carry over without this.
        action.sa_handler = Ignored(start.ignoredSignals, signalNumber) ? SIG_IGN : SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
    execvpe(argv[0], argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(fds.execError, &error, sizeof error);
    _exit(127);
}

std::string DescribeEnding(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
    // Without WUNTRACED, waitpid reports only ended children, so one that did not exit was killed.
    return "killed by signal " + std::to_string(WTERMSIG(waitStatus));
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string> &command,
                           const std::vector<std::string> &environment, const Start &start)
{
    if (command.empty())
        throw std::invalid_argument("ChildProcess needs a program to start");
    for (const std::string &word : command)
        commandLine_ += (commandLine_.empty() ? "" : " ") + word;
    const std::vector<char *> argv = NullTerminated(command);
    const std::vector<char *> envp = NullTerminated(environment);
    outputFd_ = AnonymousFile("output");
    errorsFd_ = AnonymousFile("errors");

    // The child reports a failed exec through this pipe; a successful exec
    // closes it, so the parent reads nothing.
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0)
        ExecChild(argv.data(), envp.data(), {start.passedFd, outputFd_, errorsFd_, errorPipe[1]},
                  start, parent);
    // Saved first, as close may change errno.
    const int forkError = errno;
    // While the parent held a write end, the read below would never meet end of file.
    close(errorPipe[1]);
    if (pid_ < 0) {
        close(errorPipe[0]);
        close(outputFd_);
        close(errorsFd_);
        throw std::runtime_error(std::string("fork: ") + std::strerror(forkError));
    }

    int execError = 0;
    ssize_t got;
    // Blocks until the exec: 0 bytes mean it closed the pipe, while a missing program sends the
    // int ENOENT.
    do {
        got = read(errorPipe[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    if (got > 0) {
        // No destructor runs after a constructor throws, so the child is reaped and the files
        // closed here.
        int waitStatus = 0;
        waitpid(pid_, &waitStatus, 0);
        close(outputFd_);
        close(errorsFd_);
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(execError));
    }
}

ChildProcess::~ChildProcess()
{
    if (!ending_) {
        kill(pid_, SIGTERM);
        if (!WaitForExit(std::chrono::seconds(5))) {
            // SIGKILL cannot be caught or ignored, so the blocking wait can follow.
            kill(pid_, SIGKILL);
            int waitStatus = 0;
            waitpid(pid_, &waitStatus, 0);
        }
    }
    close(outputFd_);
    close(errorsFd_);
}

std::optional<std::string> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    PollUntil(
        [this] {
            int waitStatus = 0;
            // waitpid gives 0 while the program runs and its status only once; later calls answer
            // from ending_.
            if (!ending_ && waitpid(pid_, &waitStatus, WNOHANG) == pid_)
                ending_ = DescribeEnding(waitStatus);
            return ending_.has_value();
        },
        timeout);
    return ending_;
}

std::string ChildProcess::Output() const
{
    return ReadWhole(outputFd_);
}

std::string ChildProcess::Errors() const
{
    return ReadWhole(errorsFd_);
}
