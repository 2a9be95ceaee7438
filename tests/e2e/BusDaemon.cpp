/*
 * Starts dbus-daemon as a child that prints its address into a pipe, and takes that line as the
 * sign that it listens. The address is kept for callers, and the daemon lives as long as the
 * ChildProcess held here.
 */
#include "BusDaemon.h"

#include "ReadyLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds ListenTimeout(60);

} // namespace

BusDaemon::BusDaemon(const std::vector<std::string> &options,
                     const std::vector<std::string> &environment)
{
    int readyPipe[2];
    if (pipe2(readyPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::vector<std::string> command{"dbus-daemon", "--nofork",
                                     "--print-address=" + std::to_string(readyPipe[1])};
    command.insert(command.end(), options.begin(), options.end());
    try {
        daemon_ = std::make_unique<ChildProcess>(command, environment, readyPipe[1]);
    } catch (...) {
        close(readyPipe[0]);
        close(readyPipe[1]);
        throw;
    }
    // Only the daemon holds the write end now, so if it dies early the pipe reaches end of file.
    close(readyPipe[1]);
    address_ = ReadReadyLine(readyPipe[0], ListenTimeout);
    close(readyPipe[0]);
    if (address_.empty())
        throw std::runtime_error(daemon_->CommandLine() +
                                 " did not get ready: " + daemon_->Errors());
}

BusDaemon::~BusDaemon() = default;
