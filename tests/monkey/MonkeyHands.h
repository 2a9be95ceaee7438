#pragma once

#include "MonkeyEvent.h"

class Player;
class X11Window;
class XvfbServer;
struct _XDisplay;

// Plays the random player's events on the game: the keys, the mouse and the
// clipboard through the player, the window's size and state through the
// window manager. Each returns once the game has read it; a game that stops
// answering throws.
class MonkeyHands {
public:
    MonkeyHands(const XvfbServer &server, Player &player, const X11Window &window);
    MonkeyHands(const MonkeyHands &) = delete;
    MonkeyHands &operator=(const MonkeyHands &) = delete;
    ~MonkeyHands();

    // Plays the event, or leaves it out when a point of it lies outside the
    // window or on the desktop, which the window manager takes for itself
    // (the wheel there switches desktops, a button opens its menus);
    // returns whether it played it.
    bool Play(const MonkeyEvent::Event &event);

    // Shows the game's desktop again when the window manager left it, as a
    // wheel turned on the desktop beside the window does (the window manager
    // may change the window's place a moment after the player looked);
    // returns whether it had to.
    bool BackToTheGamesDesktop();

private:
    // Whether the point of the window's client area is on the screen, with
    // a window there; another of the game's may cover it.
    bool Inside(int x, int y) const;
    // Takes the clipboard with a window of our own that never answers a
    // request for its text, or gives it up.
    void OwnClipboardSilently(bool owned);
    // Maximises the window or takes that back, and waits until the window
    // manager has.
    void ToggleMaximised();
    // Waits until the window is shown or hidden, as asked of the window
    // manager; throws when it stays as it was.
    void WaitUntilShown(bool shown);

    Player &player_;
    const X11Window &window_;
    _XDisplay *display_;
    unsigned long silentOwner_ = 0;
};
