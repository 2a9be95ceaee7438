/*
 * Runs Weston as a client of the test's X server, with a configuration written into the runtime
 * directory. The constructor writes that file, starts the process and then polls the directory
 * until the Wayland socket shows up, so a constructed object can be given clients at once. Clients
 * find the compositor by the socket's name together with the same XDG_RUNTIME_DIR, which
 * ClientVariables leaves to the caller.
 */
#include "WestonCompositor.h"

#include "Environment.h"
#include "PollUntil.h"
#include "XvfbServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds StartTimeout(60);

// No panel to click by mistake, no screen lock, no on-screen keyboard (an
// input method would stand between the keys and the client), no animation
// to wait for.
constexpr const char *Configuration = "[core]\n"
                                      "idle-time=0\n"
                                      "[shell]\n"
                                      "panel-position=none\n"
                                      "locking=false\n"
                                      "animation=none\n"
                                      "startup-animation=none\n"
                                      "[input-method]\n"
                                      "path=\n";

} // namespace

WestonCompositor::WestonCompositor(const XvfbServer &server, const std::string &runtimeDirectory)
    : socketName_("wayland-morobin")
{
    const std::filesystem::path directory(runtimeDirectory);
    const std::filesystem::path configuration = directory / "weston.ini";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Weston reads it.
    std::ofstream(configuration) << Configuration;

    const std::vector<std::string> environment =
        WithVariables(server.ClientEnvironment(), {"XDG_RUNTIME_DIR=" + runtimeDirectory});
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{
            "weston", "--config=" + configuration.string(), "--backend=x11-backend.so",
            "--use-pixman", "--width=" + std::to_string(OutputWidth),
            "--height=" + std::to_string(OutputHeight), "--socket=" + socketName_},
        environment);
    // The lock file and the socket are separate files, and the wait ends only when both are there.
    const bool ready = PollUntil(
        [&] {
            return std::filesystem::exists(directory / (socketName_ + ".lock")) &&
                   std::filesystem::exists(directory / socketName_);
        },
        StartTimeout);
    if (!ready) {
        // A wait of zero seconds only asks whether Weston has already ended, which tells an early
        // exit from a slow start in the message. Throwing here still destroys process_, as it is a
        // finished member.
        const std::optional<std::string> ending = process_->WaitForExit(std::chrono::seconds(0));
        throw std::runtime_error("weston did not get ready (" +
                                 ending.value_or("still starting after 60 s") + ")");
    }
}

std::vector<std::string> WestonCompositor::ClientVariables() const
{
    return {"WAYLAND_DISPLAY=" + socketName_, "QT_QPA_PLATFORM=wayland"};
}
