#pragma once

#include "BusDaemon.h"
#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

class SessionBus;

// The Wayland desktops of GNOME and KDE, headless, for one test each:
// GNOME's compositor alone, GNOME's whole shell, and KDE's compositor.
enum class Desktop { Mutter, GnomeShell, KWin };

// A desktop's compositor on the test's session bus and in its runtime
// directory, with a virtual screen and a keyboard that the test presses
// through the compositor's own interface for remote input: Mutter's
// remote-desktop D-Bus interface (GNOME Shell's too), KWin's fake-input
// protocol. GNOME Shell gets a system bus of its own, and shares the
// session's settings. It stops when this object goes.
class DesktopCompositor {
public:
    static constexpr int ScreenWidth = 1280;
    static constexpr int ScreenHeight = 800;

    struct Size {
        int width;
        int height;
    };

    // Starts the compositor with its screen at that scale, and its keyboard,
    // and returns once it accepts clients. KWin's screen is of the size
    // above in logical pixels, Mutter's in its device's, and Mutter scales
    // it as near to that as it supports.
    DesktopCompositor(Desktop desktop, const SessionBus &bus, double scale = 1);
    ~DesktopCompositor();
    DesktopCompositor(const DesktopCompositor &) = delete;
    DesktopCompositor &operator=(const DesktopCompositor &) = delete;

    // The environment of a program that is to show itself on this desktop
    // with Qt's Wayland platform: ours without any other display, a UTF-8
    // locale of its own.
    std::vector<std::string> ClientEnvironment() const;
    const std::string &SocketName() const { return socketName_; }
    // The screen as its clients lay themselves out on it.
    Size LogicalScreen() const { return logicalScreen_; }

    // Key names as Xlib names them, modifiers joined with "+", combinations
    // apart by blanks: "ctrl+a", "Tab", "Return".
    void Keys(const std::string &keys);
    // Each character of the text, letters and digits, as its own key.
    void Type(const std::string &text);

    // The variables that put an X11 program on GNOME Shell's X display
    // (Xwayland), as the desktop gives them to the programs it starts.
    std::vector<std::string> XWaylandVariables() const;

    // KWin's own record of its windows, as a script run in it now prints
    // it: a line "caption\tapp_id\tactive" ("true" or "false") a window.
    std::vector<std::string> KWinWindows();

    // Ends the compositor at once, as a crash would.
    void Kill();

private:
    std::string socketName_;
    std::string runtimeDirectory_;
    Size logicalScreen_{ScreenWidth, ScreenHeight};
    std::vector<std::string> environment_;
    std::unique_ptr<BusDaemon> systemBus_;
    std::unique_ptr<ChildProcess> compositor_;
    // The write end of the keyboard program's lines.
    int keyLines_ = -1;
    std::unique_ptr<ChildProcess> keyboard_;
};
