#pragma once

#include "ChildProcess.h"
#include "PollUntil.h"
#include "X11Window.h"
#include "XTestInput.h"
#include "XvfbServer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

// A player at the game's window: mouse and keyboard through XTEST, the
// clipboard through xclip, on the test's own X server. Points are in the
// window's client area.
//
// Every input returns once the game has read it (see CatchUp); a game that
// stops answering, or a tool that fails, throws, which fails the test with
// the reason. What the game made of the input is for the test to wait for,
// as with CopyAllWhen.
class Player {
public:
    // How long the game may take to handle what was sent to it, and a tool
    // to do its work, before it is taken to hang.
    static constexpr std::chrono::seconds AnswerTimeout{30};

    Player(const XvfbServer &server, const X11Window &window);
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;
    ~Player();

    void Click(int x, int y);
    // Presses the button at the point and lets it go, count times in a row
    // (a double or triple click), or turns the wheel (buttons 4 and 5);
    // returns also while a grab holds the pointer after it, such as that of
    // a menu the click opened.
    void Press(int x, int y, unsigned button, int count);
    // Presses the left button at one point, moves to the other and lets go
    // there, as a hand drags.
    void Drag(int fromX, int fromY, int toX, int toY);
    // Key names as Xlib knows them, modifiers joined with "+", such as
    // "ctrl+a BackSpace".
    void Keys(const std::string &keys);
    // Holds a key down until Release, such as "ctrl" while Keys("Left")
    // moves by word: a screen reader takes the move as one by word only
    // while it sees the modifier held. A key held until the screen reader
    // has handled it is pressed as a hand presses it.
    void Hold(const std::string &key);
    void Release(const std::string &key);
    // Types each character as its own key press, Korean and emoji included.
    void Type(const std::string &text);
    // Puts the text on the clipboard and pastes it with ctrl+v where the
    // keyboard focus is; returns once the game has asked for the text, and
    // throws when it never does.
    void Paste(const std::string &text);
    // Makes xclip own the selection ("clipboard", or "primary", which the
    // middle button pastes) with the text, and waits until it does; false
    // when another program took the selection from it first.
    [[nodiscard]] bool Offer(const std::string &text, const std::string &selection = "clipboard");

    // The whole text of the control at the point, copied with ctrl+a ctrl+c
    // and read back from the clipboard; empty when the control had none, or
    // when the game has not yet come to the copy.
    std::string CopyAll(int x, int y);
    // Copies the control's text again and again until the check passes (it
    // returns true) or the time is up; returns the last text, for the test's
    // own assertions.
    template <typename Check>
    std::string CopyAllWhen(int x, int y, Check check,
                            std::chrono::milliseconds timeout = AnswerTimeout);

    // Presses Escape while a menu holds the pointer, as a player closes the
    // game's menus before reaching for the window's frame: the window
    // manager can do nothing with the window while the menu holds the
    // keyboard.
    void CloseMenus();

    // Returns once the game has read every event sent to it before, and as
    // a rule handled them too: it answers the window manager's ping
    // (_NET_WM_PING) in the order of its events, but hands input to its
    // widgets a moment after reading it.
    void CatchUp();

    // The game's shown top-level windows besides its main window: the
    // reports of errors.
    int OtherWindows() const;

private:
    void Ping();
    // Returns once the pointer is free, or soon after even when a grab
    // holds it.
    void LetPointerGo();
    // How many requests for the clipboard the xclip of the last offer has
    // answered.
    int RequestsServed() const;
    // What the selection holds as UTF-8 text; nothing when it holds none.
    std::optional<std::string> ReadClipboard(const std::string &selection = "clipboard") const;

    std::vector<std::string> environment_;
    unsigned long window_;
    _XDisplay *display_;
    std::unique_ptr<XTestInput> input_;
    long lastPing_ = 0;
    std::unique_ptr<ChildProcess> clipboardOwner_;
};

template <typename Check>
std::string Player::CopyAllWhen(int x, int y, Check check, std::chrono::milliseconds timeout)
{
    std::string text;
    PollUntil(
        [&] {
            text = CopyAll(x, y);
            return check(text);
        },
        timeout);
    return text;
}
