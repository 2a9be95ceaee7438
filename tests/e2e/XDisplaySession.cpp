#include "XDisplaySession.h"

#include "WindowProperty.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace {

// The windows we look at belong to another program and may go at any moment;
// Xlib's default handler would end the test run on the first BadWindow. The
// calls report such failures through their return values instead.
int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

XDisplaySession::XDisplaySession(const std::string &displayName)
    : display_(XOpenDisplay(displayName.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + displayName);
    XSetErrorHandler(IgnoreError);
}

XDisplaySession::~XDisplaySession()
{
    XCloseDisplay(display_);
}

std::optional<X11Window> XDisplaySession::FindWindow(const std::string &title) const
{
    return FindWindowIn(DefaultRootWindow(display_), title, true);
}

bool XDisplaySession::HasWindow(const std::string &title) const
{
    return FindWindowIn(DefaultRootWindow(display_), title, false).has_value();
}

std::optional<X11Window>
XDisplaySession::FindWindowIn(unsigned long parent, const std::string &title, bool shownOnly) const
{
    Window root = 0;
    Window itsParent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, parent, &root, &itsParent, &children, &count))
        return std::nullopt;
    const std::unique_ptr<Window, int (*)(void *)> owned(children, XFree);
    for (unsigned i = 0; i < count; ++i) {
        const X11Window window(display_, children[i]);
        if (shownOnly && !window.IsShown())
            continue;
        if (window.Title() == title)
            return window;
        // A window manager's frame holds the window it manages.
        if (std::optional<X11Window> framed = FindWindowIn(children[i], title, shownOnly))
            return framed;
    }
    return std::nullopt;
}

bool XDisplaySession::HasWindowManager() const
{
    return ReadNumberProperty(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK",
                              "WINDOW", 1)
               .size() == 1;
}
