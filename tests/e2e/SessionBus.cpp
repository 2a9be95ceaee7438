/*
 * Starts a private dbus-daemon in a fresh temporary directory and learns its address through a
 * pipe that the daemon prints to. The constructor either has that address when it returns or
 * throws, so the variable lists built from it name a bus that has answered. The destructor works
 * in the reverse order, daemon first and directory after.
 */
#include "SessionBus.h"

#include "PollUntil.h"
#include "ReadyLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds StartTimeout(60);

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    // An unset variable is passed on as empty: without HOME the result is "HOME=".
    return std::string(name) + "=" + (value ? value : "");
}

} // namespace

SessionBus::SessionBus()
{
    char directory[] = "/tmp/morobin-session-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
    if (!mkdtemp(directory))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    runtimeDirectory_ = directory;

    int readyPipe[2];
    if (pipe2(readyPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    try {
        daemon_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                     "--print-address=" + std::to_string(readyPipe[1])},
            std::vector<std::string>{Variable("PATH"), Variable("HOME"),
                                     "XDG_RUNTIME_DIR=" + runtimeDirectory_},
            readyPipe[1]);
    } catch (...) {
        close(readyPipe[0]);
        close(readyPipe[1]);
        throw;
    }
    // A pipe reports its end only when all write ends are closed, so with this copy open a daemon
    // that dies early would look like a slow one.
    close(readyPipe[1]);
    address_ = ReadReadyLine(readyPipe[0], StartTimeout);
    close(readyPipe[0]);
    if (address_.empty())
        throw std::runtime_error("dbus-daemon did not get ready");
}

SessionBus::~SessionBus()
{
    // The accessibility bus and registry end with the session bus, and may
    // still write into the directory as they go.
    daemon_.reset();
    PollUntil(
        [&] {
            // The error code overloads keep a failed removal from throwing out of the destructor;
            // the next poll tries again.
            std::error_code error;
            std::filesystem::remove_all(runtimeDirectory_, error);
            return !std::filesystem::exists(runtimeDirectory_, error);
        },
        std::chrono::seconds(5));
}

std::vector<std::string> SessionBus::ClientVariables() const
{
    std::vector<std::string> variables = PlayerVariables();
    variables.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    return variables;
}

std::vector<std::string> SessionBus::PlayerVariables() const
{
    return {"DBUS_SESSION_BUS_ADDRESS=" + address_, "XDG_RUNTIME_DIR=" + runtimeDirectory_};
}
