/*
 * Runs openbox as a child process and blocks construction until the root window names a window
 * manager, or throws with the reason.
 */
#include "WindowManager.h"

#include "PollUntil.h"

#include <chrono>
#include <stdexcept>
#include <string>

WindowManager::WindowManager(const XvfbServer &server, const XDisplaySession &session)
    : process_(std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"},
                                              server.ClientEnvironment()))
{
    std::optional<std::string> ending;
    const bool managing = PollUntil(
        [&] {
            // An early exit ends the wait too, so a failed start is reported at once and not after
            // 60 seconds.
            ending = process_->WaitForExit(std::chrono::milliseconds(0));
            return ending || session.HasWindowManager();
        },
        std::chrono::seconds(60));
    if (ending || !managing)
        throw std::runtime_error("openbox did not take over the display (" +
                                 ending.value_or("still starting after 60 s") + ")");
}
