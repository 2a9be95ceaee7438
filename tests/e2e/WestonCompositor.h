#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

class XvfbServer;

// A Wayland compositor (Weston, with its desktop shell) for one test, shown
// as a window on the test's X server, so that the keys sent through XTEST
// reach it and through it the Wayland client it has given the keyboard to. It runs in
// the given runtime directory and stops when this object goes.
class WestonCompositor {
public:
    static constexpr const char *OutputTitle = "Weston Compositor - screen0";
    static constexpr int OutputWidth = 1600;
    static constexpr int OutputHeight = 1000;

    // Starts the compositor and returns once it accepts clients.
    WestonCompositor(const XvfbServer &server, const std::string &runtimeDirectory);

    // The variables that make a Qt program a client of this compositor.
    std::vector<std::string> ClientVariables() const;

private:
    std::string socketName_;
    std::unique_ptr<ChildProcess> process_;
};
