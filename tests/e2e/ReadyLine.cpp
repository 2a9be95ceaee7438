/*
 * Reads byte by byte against one fixed deadline, so neither a slow writer nor a run of signals
 * stretches the wait, and a line cut short is dropped.
 */
#include "ReadyLine.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

std::string ReadReadyLine(int fd, std::chrono::milliseconds timeout)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        char c;
        // Single-byte reads leave whatever follows the newline in the descriptor.
        if (polled <= 0 || read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
}
