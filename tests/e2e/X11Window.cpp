/*
 * Looks at and steers another program's window over Xlib. Questions are answered afresh from the
 * server on each call, out of the window's attributes, geometry and properties. Requests go out as
 * client messages or Xlib calls and are flushed but not waited for, so a caller has to poll the
 * matching question to see the effect. Requests that carry a server time first make a round trip
 * through ServerTime. A vanished window shows up as a failed call, because XDisplaySession
 * installs an error handler that returns.
 */
#include "X11Window.h"

#include "WindowProperty.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

Atom Intern(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// One 8-bit channel of a pixel, whatever the visual's layout.
std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    // A visual without colour masks would give a shift by the full width of the type and a
    // division by zero below.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    // Scales the channel's own range to 0..255: with mask 0xF800 the shift is 11 and the maximum
    // 31, so 31 gives 255 and 16 gives 131.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

// A request to the window manager about the window, as the desktop
// conventions (EWMH) have a pager or a taskbar send it.
void SendToWindowManager(Display *display, Window window, const char *request,
                         std::initializer_list<long> data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, request);
    event.xclient.format = 32;
    // The message has room for five longs, so data must not hold more; those it leaves out stay
    // zero.
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // Sent to the root window with these masks, the event reaches the window manager, which
    // selects them there; the window meant is named inside the event.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// The X server's time now, as an event of our own stamps it: a window
// manager takes a request without a time for one older than the player's
// last key, and refuses it.
Time ServerTime(Display *display)
{
    const Window stamp = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0,
                                       InputOnly, CopyFromParent, 0, nullptr);
    // Selected before the change, or the event waited for below would never come.
    XSelectInput(display, stamp, PropertyChangeMask);
    const Atom name = Intern(display, "_MOROBIN_TIME_STAMP");
    // Appending no bytes leaves the property's content alone but still makes the server send a
    // PropertyNotify with its time.
    XChangeProperty(display, stamp, name, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event{};
    XWindowEvent(display, stamp, PropertyChangeMask, &event);
    XDestroyWindow(display, stamp);
    return event.xproperty.time;
}

// The number of a desktop, from a property of a window; none when the
// window lacks it.
std::optional<long> DesktopNumber(Display *display, Window window, const char *property)
{
    const std::vector<long> desktop = ReadNumberProperty(display, window, property, "CARDINAL", 1);
    return desktop.empty() ? std::nullopt : std::optional<long>(desktop.front());
}

// The source of a request that a pager, a taskbar, sends for the player.
constexpr long FromPager = 2;

} // namespace

X11Window::X11Window(_XDisplay *display, unsigned long id) : display_(display), id_(id) {}

std::string X11Window::Title() const
{
    return ReadTextProperty(display_, id_, "_NET_WM_NAME", "UTF8_STRING").value_or(std::string());
}

bool X11Window::IsShown() const
{
    XWindowAttributes attributes;
    // A failed call leaves the attributes unset, so its result is tested first. IsViewable also
    // asks that the ancestors are mapped, so a window inside an unmapped frame does not count as
    // shown.
    return XGetWindowAttributes(display_, id_, &attributes) && attributes.map_state == IsViewable;
}

bool X11Window::HasInputFocus() const
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    // Only an exact match counts: focus on a child of the window or on its frame gives false.
    return focus == id_;
}

std::pair<int, int> X11Window::ClientSize() const
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(display_, id_, &root, &x, &y, &width, &height, &border, &depth))
        throw std::runtime_error("window " + std::to_string(id_) + " is gone");
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::pair<int, int> X11Window::Position() const
{
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0;
    int y = 0;
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame, so the client area's origin is translated to the root window instead.
    if (!XGetWindowAttributes(display_, id_, &attributes) ||
        !XTranslateCoordinates(display_, id_, attributes.root, 0, 0, &x, &y, &child))
        throw std::runtime_error("window " + std::to_string(id_) + " is gone");
    return {x, y};
}

X11Window::Frame X11Window::FrameExtents() const
{
    const std::vector<long> widths =
        ReadNumberProperty(display_, id_, "_NET_FRAME_EXTENTS", "CARDINAL", 4);
    if (widths.size() != 4)
        return {};
    return {static_cast<int>(widths[0]), static_cast<int>(widths[1]), static_cast<int>(widths[2]),
            static_cast<int>(widths[3])};
}

bool X11Window::AcceptsCloseRequests() const
{
    Atom *protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display_, id_, &protocols, &count))
        return false;
    const std::unique_ptr<Atom, int (*)(void *)> owned(protocols, XFree);
    const Atom deleteWindow = Intern(display_, "WM_DELETE_WINDOW");
    return std::find(protocols, protocols + count, deleteWindow) != protocols + count;
}

void X11Window::RequestClose() const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id_;
    event.xclient.message_type = Intern(display_, "WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(Intern(display_, "WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it has selected.
    XSendEvent(display_, id_, False, NoEventMask, &event);
    XFlush(display_);
}

void X11Window::RequestSize(int width, int height) const
{
    XResizeWindow(display_, id_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(display_);
}

void X11Window::RequestMinimised() const
{
    XIconifyWindow(display_, id_, DefaultScreen(display_));
    XFlush(display_);
}

void X11Window::RequestActivation() const
{
    SendToWindowManager(display_, id_, "_NET_ACTIVE_WINDOW",
                        {FromPager, static_cast<long>(ServerTime(display_))});
}

void X11Window::RequestMaximisedToggle() const
{
    constexpr long Toggle = 2;
    SendToWindowManager(
        display_, id_, "_NET_WM_STATE",
        {Toggle, static_cast<long>(Intern(display_, "_NET_WM_STATE_MAXIMIZED_VERT")),
         static_cast<long>(Intern(display_, "_NET_WM_STATE_MAXIMIZED_HORZ")), FromPager});
}

bool X11Window::IsMaximised() const
{
    const std::vector<long> states = ReadNumberProperty(display_, id_, "_NET_WM_STATE", "ATOM", 32);
    const auto has = [&](const char *state) {
        return std::find(states.begin(), states.end(),
                         static_cast<long>(Intern(display_, state))) != states.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool X11Window::OnTheShownDesktop() const
{
    // Two missing numbers compare equal, so the answer is true where neither property is set.
    return DesktopNumber(display_, DefaultRootWindow(display_), "_NET_CURRENT_DESKTOP") ==
           DesktopNumber(display_, id_, "_NET_WM_DESKTOP");
}

void X11Window::RequestItsDesktop() const
{
    if (const std::optional<long> desktop = DesktopNumber(display_, id_, "_NET_WM_DESKTOP"))
        SendToWindowManager(display_, DefaultRootWindow(display_), "_NET_CURRENT_DESKTOP",
                            {*desktop, static_cast<long>(ServerTime(display_))});
}

WindowImage X11Window::Capture() const
{
    const auto [width, height] = ClientSize();
    XImage *image = XGetImage(display_, id_, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the pixels of window " + std::to_string(id_));
    // XDestroyImage is a macro, so it needs a function around it to serve as a deleter.
    const auto destroy = [](XImage *unused) { XDestroyImage(unused); };
    const std::unique_ptr<XImage, decltype(destroy)> owned(image, destroy);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    // Row by row from the top, so the pixel at x, y lands at index y * width + x.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            pixels.push_back({Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                              Channel(pixel, image->blue_mask)});
        }
    }
    return WindowImage(width, height, std::move(pixels));
}
