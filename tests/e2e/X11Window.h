#pragma once

#include "WindowImage.h"

#include <string>
#include <utility>

struct _XDisplay;

// A window of another program, seen from our own connection to its X
// server. The connection (an XDisplaySession) must outlive it.
class X11Window {
public:
    X11Window(_XDisplay *display, unsigned long id);

    // The X window id, as Xlib and the X protocol name the window.
    unsigned long Id() const { return id_; }

    // The title that a window manager would show: _NET_WM_NAME, in UTF-8.
    std::string Title() const;
    bool IsShown() const;
    // Whether the keyboard's input goes to this window now.
    bool HasInputFocus() const;

    // Width and height of the client area.
    std::pair<int, int> ClientSize() const;
    // The client area's top-left corner on the screen.
    std::pair<int, int> Position() const;

    struct Frame {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    // The widths of the frame that a window manager drew around the client
    // area (_NET_FRAME_EXTENTS); none without a window manager.
    Frame FrameExtents() const;

    // Whether the window takes part in WM_DELETE_WINDOW; a window manager
    // asks only such a window to close, and kills any other.
    bool AcceptsCloseRequests() const;
    // Asks the window to close, as a window manager's close button does.
    void RequestClose() const;
    // Asks the window manager, as a player does with the frame and the
    // taskbar: for a client area of the size, to minimise the window, to
    // show it again and give it the focus, to maximise it or undo that.
    void RequestSize(int width, int height) const;
    void RequestMinimised() const;
    void RequestActivation() const;
    void RequestMaximisedToggle() const;
    // Whether the window manager holds the window maximised, both ways.
    bool IsMaximised() const;
    // Whether the desktop the window is on is the one shown; and asks the
    // window manager to show it, as a pager does.
    bool OnTheShownDesktop() const;
    void RequestItsDesktop() const;

    // The whole client area as it is on the screen now.
    WindowImage Capture() const;

private:
    _XDisplay *display_;
    unsigned long id_;
};
