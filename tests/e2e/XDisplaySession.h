#pragma once

#include "X11Window.h"

#include <optional>
#include <string>

struct _XDisplay;

// Our own client connection to an X server, for looking at other programs'
// windows and talking to them as a window manager would.
class XDisplaySession {
public:
    explicit XDisplaySession(const std::string &displayName);
    XDisplaySession(const XDisplaySession &) = delete;
    XDisplaySession &operator=(const XDisplaySession &) = delete;
    ~XDisplaySession();

    // The mapped top-level window with this title, if there is one now;
    // also inside the frame that a window manager puts around it.
    std::optional<X11Window> FindWindow(const std::string &title) const;
    // Whether a window with this title exists, mapped or not: for a failure's
    // message, to tell a program that made no window from a window that
    // nobody mapped.
    bool HasWindow(const std::string &title) const;

    // Whether a window manager that follows the desktop conventions (EWMH)
    // runs on the display.
    bool HasWindowManager() const;

private:
    std::optional<X11Window> FindWindowIn(unsigned long parent, const std::string &title,
                                          bool shownOnly) const;

    _XDisplay *display_;
};
