#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

// A private X server (Xvfb) for one test. It takes a display number that is
// free at the time, so tests run in parallel and a developer's own desktop
// are never touched. It stops when this object goes.
class XvfbServer {
public:
    struct ScreenSize {
        int width;
        int height;
    };
    // Holds the window also at twice its designed place and size, as Qt
    // lays it out for a screen of twice the density.
    static constexpr ScreenSize LargeScreen{2800, 1800};

    // Starts the server with one screen of that size, and Xvfb's further
    // options, and returns once it accepts clients.
    explicit XvfbServer(ScreenSize screen = LargeScreen,
                        const std::vector<std::string> &options = {});

    // ":N", for XOpenDisplay and DISPLAY.
    const std::string &DisplayName() const { return displayName_; }

    // The environment for a program that is to show itself on this server:
    // ours, with DISPLAY pointing here, a toolkit steered away from any
    // Wayland desktop the tests were started from, and a UTF-8 locale.
    std::vector<std::string> ClientEnvironment() const;

private:
    std::unique_ptr<ChildProcess> process_;
    std::string displayName_;
};
