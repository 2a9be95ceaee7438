#include "MonkeyHands.h"

#include "Player.h"
#include "PollUntil.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace MonkeyEvent;

// A window manager takes a moment to minimise or show a window; a loaded
// machine many.
constexpr std::chrono::seconds WindowStateTimeout{30};
// How long the player waits for the window manager to give the window the
// size or state asked for, which it may also refuse: only so long do
// points in the window land where the window is.
constexpr std::chrono::seconds WindowManagerTimeout{5};

} // namespace

MonkeyHands::MonkeyHands(const XvfbServer &server, Player &player, const X11Window &window)
    : player_(player), window_(window), display_(XOpenDisplay(server.DisplayName().c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + server.DisplayName());
}

MonkeyHands::~MonkeyHands()
{
    XCloseDisplay(display_);
}

bool MonkeyHands::Inside(int x, int y) const
{
    const auto [width, height] = window_.ClientSize();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    // A window manager may shrink the frame before the window follows: the
    // frame then cuts the window off, and the desktop shows beside it.
    const Window root = DefaultRootWindow(display_);
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int unused = 0;
    XTranslateCoordinates(display_, window_.Id(), root, x, y, &rootX, &rootY, &child);
    XTranslateCoordinates(display_, root, root, rootX, rootY, &unused, &unused, &child);
    return child != 0;
}

bool MonkeyHands::Play(const Event &event)
{
    const bool outside = std::visit(
        Overloaded{
            [&](const Press &press) { return !Inside(press.x, press.y); },
            [&](const Drag &drag) {
                return !Inside(drag.fromX, drag.fromY) || !Inside(drag.toX, drag.toY);
            },
            [&](const Paste &paste) { return paste.primary && !Inside(paste.x, paste.y); },
            [](const auto &) { return false; },
        },
        event);
    if (outside)
        return false;
    std::visit(
        Overloaded{
            [&](const Keys &keys) { player_.Keys(keys.keys); },
            [&](const Typing &typing) { player_.Type(typing.text); },
            [&](const Press &press) { player_.Press(press.x, press.y, press.button, press.count); },
            [&](const Drag &drag) { player_.Drag(drag.fromX, drag.fromY, drag.toX, drag.toY); },
            [&](const Paste &paste) {
                // The game may take the primary selection first, as the
                // player's selection does: what it pastes then is its own.
                static_cast<void>(
                    player_.Offer(paste.text, paste.primary ? "primary" : "clipboard"));
                if (paste.primary)
                    player_.Press(paste.x, paste.y, 2, 1);
                else
                    player_.Keys(paste.keys);
            },
            [&](const SilentPaste &paste) {
                OwnClipboardSilently(true);
                player_.Keys(paste.keys);
                // As a player gives up on the program that hangs, and ends
                // it: the clipboard then has no owner.
                OwnClipboardSilently(false);
            },
            [&](const Resize &resize) {
                player_.CloseMenus();
                // A maximised window keeps its size; the player takes it
                // back first.
                if (window_.IsMaximised())
                    ToggleMaximised();
                const std::pair<int, int> before = window_.ClientSize();
                window_.RequestSize(resize.width, resize.height);
                // The window manager may give the window a size of its own,
                // held to the screen and to the least the game asks for.
                PollUntil(
                    [&] {
                        const std::pair<int, int> now = window_.ClientSize();
                        return now != before || now == std::pair(resize.width, resize.height);
                    },
                    WindowManagerTimeout);
                player_.CatchUp();
            },
            [&](const Minimise &) {
                player_.CloseMenus();
                window_.RequestMinimised();
                WaitUntilShown(false);
                window_.RequestActivation();
                WaitUntilShown(true);
                // The focus comes back a moment later, which the next
                // event is to find in its place.
                PollUntil([&] { return window_.HasInputFocus(); }, WindowStateTimeout);
                player_.CatchUp();
            },
            [&](const Maximise &) {
                player_.CloseMenus();
                const bool maximised = window_.IsMaximised();
                window_.RequestMaximisedToggle();
                PollUntil([&] { return window_.IsMaximised() != maximised; }, WindowManagerTimeout);
                player_.CatchUp();
            },
        },
        event);
    return true;
}

void MonkeyHands::ToggleMaximised()
{
    const bool maximised = window_.IsMaximised();
    window_.RequestMaximisedToggle();
    PollUntil([&] { return window_.IsMaximised() != maximised; }, WindowManagerTimeout);
}

bool MonkeyHands::BackToTheGamesDesktop()
{
    if (window_.OnTheShownDesktop())
        return false;
    window_.RequestItsDesktop();
    if (!PollUntil([&] { return window_.OnTheShownDesktop(); }, WindowStateTimeout))
        throw std::runtime_error("the window manager did not show the game's desktop again");
    player_.CatchUp();
    return true;
}

void MonkeyHands::OwnClipboardSilently(bool owned)
{
    if (silentOwner_ == 0)
        silentOwner_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    // The owner's requests are never read, so none is answered.
    if (owned)
        XSetSelectionOwner(display_, clipboard, silentOwner_, CurrentTime);
    else if (XGetSelectionOwner(display_, clipboard) == silentOwner_)
        XSetSelectionOwner(display_, clipboard, None, CurrentTime);
    XSync(display_, False);
}

void MonkeyHands::WaitUntilShown(bool shown)
{
    if (!PollUntil([&] { return window_.IsShown() == shown; }, WindowStateTimeout))
        throw std::runtime_error(std::string("the window manager did not ") +
                                 (shown ? "show the window again" : "minimise the window"));
}
