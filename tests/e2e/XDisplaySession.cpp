#include "XDisplaySession.h"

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
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return std::nullopt;
    const std::unique_ptr<Window, int (*)(void *)> owned(children, XFree);
    for (unsigned i = 0; i < count; ++i) {
        const X11Window window(display_, children[i]);
        if (window.IsShown() && window.Title() == title)
            return window;
    }
    return std::nullopt;
}
