#pragma once

#include "ChildProcess.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

// A player at the game's window: mouse and keyboard through xdotool's XTEST
// input, the clipboard through xclip, on the test's own X server. Points are
// in the window's client area.
class Player {
public:
    Player(const XvfbServer &server, const X11Window &window);
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;
    ~Player();

    void Click(int x, int y) const;
    // Key names as xdotool takes them, such as "ctrl+a BackSpace".
    void Keys(const std::string &keys) const;
    // Types each character as its own key press, Korean and emoji included.
    void Type(const std::string &text) const;
    // Puts the text on the clipboard and pastes it with ctrl+v where the
    // keyboard focus is.
    void Paste(const std::string &text);

    // The whole text of the control at the point, copied with ctrl+a ctrl+c
    // and read back from the clipboard; empty when nothing came.
    std::string CopyAll(int x, int y);

    // The game's shown top-level windows besides its main window: the
    // reports of errors.
    int OtherWindows() const;

private:
    std::string Run(const std::string &tool, const std::string &arguments) const;
    // Makes xclip own the clipboard with the text, and waits until it does.
    void Offer(const std::string &text);
    std::string ReadClipboard() const;

    std::string displayName_;
    std::vector<std::string> environment_;
    unsigned long window_;
    _XDisplay *display_;
    std::unique_ptr<ChildProcess> clipboardOwner_;
};
