#pragma once

#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

// The X server's view of the keyboard and of the shown windows, for tests
// that must tell one window of the game from another. Each call opens a
// connection of its own to the display.

// The window that holds the keyboard.
unsigned long KeyboardFocus(const std::string &displayName);

// Gives the keyboard to the window, as a window manager would.
void GiveKeyboardFocus(const std::string &displayName, unsigned long window);

// The shown windows with this title, at any depth (inside frames too).
std::vector<unsigned long> ShownWindowsTitled(const std::string &displayName,
                                              const std::string &title);

// Asks the window manager to give the window the keyboard, as a window
// switcher does on the player's request (_NET_ACTIVE_WINDOW from a pager).
void RequestActivation(const std::string &displayName, unsigned long window);

// Whether a window manager has taken the window in (given it a WM_STATE).
bool IsManaged(const std::string &displayName, unsigned long window);

// A connection of the test's own to the display, for input it sends
// itself (XTestInput).
class XConnection {
public:
    explicit XConnection(const std::string &displayName);
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;
    ~XConnection();

    _XDisplay *Display() const { return display_; }

private:
    _XDisplay *display_;
};

// The size of the window.
std::pair<int, int> WindowSize(const std::string &displayName, unsigned long window);

// The middle of the window with the frame that a window manager put around
// it, on the screen.
std::pair<int, int> FrameCentre(const std::string &displayName, unsigned long window);
