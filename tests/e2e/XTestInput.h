#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

struct _XDisplay;

// Mouse and keyboard input through the XTEST extension, on a connection the
// caller owns, as the X server's own devices would send it.
//
// A character that the keyboard lacks is given a spare key code of its own
// for as long as this object lives; no key code ever changes its meaning
// afterwards. A program that reads its key events late, and learns the
// keyboard mapping only then, so still reads every key as it was meant.
class XTestInput {
public:
    explicit XTestInput(_XDisplay *display);

    // A press and release of the left button at the point of the window;
    // returns once no window manager holds the click back any more.
    void Click(unsigned long window, int x, int y);
    // Moves the pointer to the point of the window.
    void MoveTo(unsigned long window, int x, int y);
    // Presses or lets go a button where the pointer is: 1 the left, 2 the
    // middle, 3 the right; 4 and 5 turn the wheel.
    void Button(unsigned button, bool down);
    // Whether no client holds the pointer in a grab, or lets it go within
    // the timeout: a window manager holds a click while it focuses the
    // window, a program's menu for as long as the menu is open.
    bool PointerFree(std::chrono::milliseconds timeout);
    // Key names as Xlib knows them, modifiers joined with "+", combinations
    // apart by blanks: "ctrl+a BackSpace", "shift+Tab", "Return".
    void Keys(const std::string &keys);
    // Holds one key down, a modifier such as "ctrl" or any other, until
    // Release: as a hand does, while what the other keys do, or what this
    // one does, is heard. It does not repeat meanwhile.
    void Hold(const std::string &key);
    void Release(const std::string &key);
    // Each character of the UTF-8 text as its own key press, Korean and emoji
    // included; a line break as Return.
    void Type(const std::string &text);

private:
    // The key code that gives the key symbol without a modifier; a spare one
    // when no key does yet.
    unsigned char KeycodeFor(unsigned long keysym);
    void Press(const std::vector<unsigned char> &keycodes);
    // AutoRepeatModeOff, or the server's default, for one key.
    void SetAutoRepeat(unsigned char keycode, int mode);

    _XDisplay *display_;
    int firstKeycode_ = 0;
    // The symbol of each key code without a modifier, as the keyboard had it
    // when this object was made.
    std::vector<unsigned long> firstLevel_;
    std::vector<unsigned char> spareKeycodes_;
    std::map<unsigned long, unsigned char> assigned_;
};
