#pragma once

#include "ChildProcess.h"
#include "XDisplaySession.h"
#include "XvfbServer.h"

#include <memory>

// A real window manager (openbox) on a test's X server, framing and placing
// windows as a player's desktop does. It stops when this object goes.
class WindowManager {
public:
    // Starts it and returns once it manages the display.
    WindowManager(const XvfbServer &server, const XDisplaySession &session);

private:
    std::unique_ptr<ChildProcess> process_;
};
