/*
 * Looks up windows and the keyboard focus on a display and sends requests about them, each free
 * function on a connection that it opens and closes itself. Window ids belong to the server and
 * not to a connection, so an id from one call can be passed to the next. XConnection is for
 * callers that need one connection to stay open over several steps.
 */
#include "XQueries.h"

#include "WindowProperty.h"
#include "X11Window.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace {

using Connection = std::unique_ptr<Display, int (*)(Display *)>;

// Throws rather than return an empty pointer, so callers use the connection unchecked.
Connection Open(const std::string &displayName)
{
    Connection display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    if (!display)
        throw std::runtime_error("cannot connect to X display " + displayName);
    return display;
}

// Walks the tree depth first and adds to found, a parent before its children. It also descends
// into windows that match, so a nested window with the same title is listed as well.
void Collect(Display *display, Window parent, const std::string &title,
             std::vector<unsigned long> &found)
{
    Window root = 0;
    Window grandparent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    // A window that went away during the walk just ends its own branch.
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count))
        return;
    const std::unique_ptr<Window, int (*)(void *)> owned(children, XFree);
    for (unsigned i = 0; i < count; ++i) {
        const X11Window window(display, children[i]);
        if (window.IsShown() && window.Title() == title)
            found.push_back(children[i]);
        Collect(display, children[i], title, found);
    }
}

} // namespace

unsigned long KeyboardFocus(const std::string &displayName)
{
    const Connection display = Open(displayName);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display.get(), &focus, &revert);
    // This can also be None or PointerRoot, which are not ids of real windows.
    return focus;
}

void GiveKeyboardFocus(const std::string &displayName, unsigned long window)
{
    const Connection display = Open(displayName);
    // Should the window later stop being viewable, the focus falls back to whatever window is
    // under the pointer.
    XSetInputFocus(display.get(), window, RevertToPointerRoot, CurrentTime);
    XSync(display.get(), False);
}

std::vector<unsigned long> ShownWindowsTitled(const std::string &displayName,
                                              const std::string &title)
{
    const Connection display = Open(displayName);
    std::vector<unsigned long> found;
    Collect(display.get(), DefaultRootWindow(display.get()), title, found);
    return found;
}

std::pair<int, int> WindowSize(const std::string &displayName, unsigned long window)
{
    const Connection display = Open(displayName);
    return X11Window(display.get(), window).ClientSize();
}

std::pair<int, int> FrameCentre(const std::string &displayName, unsigned long window)
{
    const Connection display = Open(displayName);
    const X11Window shown(display.get(), window);
    const auto [x, y] = shown.Position();
    const auto [width, height] = shown.ClientSize();
    const X11Window::Frame frame = shown.FrameExtents();
    // Starts from the frame's outer corner and adds half its outer size. For a client area at x
    // 105, 200 wide, with 5 pixels of frame on either side, that is 105 - 5 + 210 / 2 = 205.
    return {x - frame.left + (frame.left + width + frame.right) / 2,
            y - frame.top + (frame.top + height + frame.bottom) / 2};
}

XConnection::XConnection(const std::string &displayName)
    : display_(XOpenDisplay(displayName.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + displayName);
}

XConnection::~XConnection()
{
    XCloseDisplay(display_);
}

bool IsManaged(const std::string &displayName, unsigned long window)
{
    const Connection display = Open(displayName);
    // WM_STATE is the name of both the property and its type. Its presence is the answer; the
    // state it holds is not looked at.
    return !ReadNumberProperty(display.get(), window, "WM_STATE", "WM_STATE", 2).empty();
}

void RequestActivation(const std::string &displayName, unsigned long window)
{
    const Connection display = Open(displayName);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // The request comes from a pager, that is from the player's hand.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    // Such requests go to the root window with these masks, because a window manager listens there
    // for substructure events. The sync below waits for the server and not for the window manager,
    // so the focus may change only after this returns.
    XSendEvent(display.get(), DefaultRootWindow(display.get()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display.get(), False);
}
