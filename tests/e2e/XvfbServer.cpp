/*
 * Runs Xvfb as a child process, learns from a pipe which display number it took, and builds the
 * environment that sends client programs there. The constructor returns only once that number has
 * arrived, so the display name is complete for every later call. If none arrives, it throws with
 * the process's ending and its error output.
 */
#include "XvfbServer.h"

#include "ReadyLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char **environ;

namespace {

constexpr std::chrono::seconds StartTimeout(60);

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> environment;
    // The list ends with a null pointer.
    for (char **entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

} // namespace

XvfbServer::XvfbServer(ScreenSize screen, const std::vector<std::string> &options)
{
    // The last number is the colour depth, as in "2800x1800x24".
    const std::string screenGeometry =
        std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
    int readyPipe[2];
    // Close-on-exec keeps the pipe out of other programs started meanwhile; a copy of the write
    // end there would hide the server's death from the reader.
    if (pipe2(readyPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::vector<std::string> command{"Xvfb",      "-displayfd", std::to_string(readyPipe[1]),
                                     "-screen",   "0",          screenGeometry,
                                     "-nolisten", "tcp"};
    command.insert(command.end(), options.begin(), options.end());
    try {
        process_ = std::make_unique<ChildProcess>(command, CurrentEnvironment(), readyPipe[1]);
    } catch (...) {
        // No process took over the pipe, so both ends are closed here before the error goes on.
        close(readyPipe[0]);
        close(readyPipe[1]);
        throw;
    }
    // Only the server holds the write end from now on, so that its death
    // reads as the end of the pipe.
    close(readyPipe[1]);
    // With -displayfd the server picks a free display number itself and writes it once it is ready
    // for clients.
    const std::string number = ReadReadyLine(readyPipe[0], StartTimeout);
    close(readyPipe[0]);
    if (number.empty()) {
        // Without waiting any further, this tells a server that died from one that is merely slow.
        const std::optional<std::string> ending = process_->WaitForExit(std::chrono::seconds(0));
        throw std::runtime_error("Xvfb did not get ready (" +
                                 ending.value_or("still starting after 60 s") +
                                 "), saying: " + process_->Errors());
    }
    displayName_ = ":" + number;
}

std::vector<std::string> XvfbServer::ClientEnvironment() const
{
    std::vector<std::string> environment;
    for (const std::string &variable : CurrentEnvironment()) {
        // Compares whole names, so a variable whose name merely begins with DISPLAY is kept. An
        // entry without "=" counts as all name.
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            name != "LC_ALL")
            environment.push_back(variable);
    }
    // The old values were left out above, because with two entries of one name it would be up to
    // the program which one counts.
    environment.push_back("DISPLAY=" + displayName_);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    // A UTF-8 locale of their own rather than the caller's, which in a bare
    // environment (a container, a service) is none.
    environment.push_back("LC_ALL=C.UTF-8");
    return environment;
}
