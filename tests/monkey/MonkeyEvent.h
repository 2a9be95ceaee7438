#pragma once

#include <string>
#include <variant>

// What the random player does to the game, one thing at a time. Points are
// in the window's client area.
namespace MonkeyEvent {

// Key combinations as XTestInput names them: "ctrl+shift+Left F5".
struct Keys {
    std::string keys;
};
// Each character a key press of its own.
struct Typing {
    std::string text;
};
// A button pressed and let go count times at the point: 1 the left, 2 the
// middle (which pastes the primary selection), 3 the right; 4 and 5 turn
// the wheel. The control the point was chosen on, if any, for the reader.
struct Press {
    int x = 0;
    int y = 0;
    unsigned button = 1;
    int count = 1;
    std::string control;
};
struct Drag {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};
// The text offered on the clipboard, or on the primary selection, and
// pasted: on the clipboard by keys, on the primary selection by the middle
// button at the point.
struct Paste {
    std::string text;
    bool primary = false;
    std::string keys;
    int x = 0;
    int y = 0;
};
// The clipboard taken by an owner that never hands its text over, then the
// paste keys.
struct SilentPaste {
    std::string keys;
};
struct Resize {
    int width = 0;
    int height = 0;
};
// Minimised, then shown again.
struct Minimise {};
// Maximised, or back from that.
struct Maximise {};

using Event =
    std::variant<Keys, Typing, Press, Drag, Paste, SilentPaste, Resize, Minimise, Maximise>;

// Handles each kind of event with its own of the handlers, in std::visit.
template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// One line that says what the event does, texts escaped and long ones cut
// short, for the list of a failed run.
std::string Describe(const Event &event);

} // namespace MonkeyEvent
