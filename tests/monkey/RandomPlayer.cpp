#include "RandomPlayer.h"

#include "OddTexts.h"
#include "WindowDesign.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace MonkeyEvent;

// Keys as Xlib names them: letters and digits, editing and moving, the
// function keys, the context menu, the locks, and Hangul's keys and
// letters, which a Korean keyboard sends as key symbols of their own.
constexpr const char *KeyNames[] = {"a",
                                    "c",
                                    "v",
                                    "x",
                                    "y",
                                    "z",
                                    "q",
                                    "1",
                                    "0",
                                    "minus",
                                    "space",
                                    "period",
                                    "BackSpace",
                                    "Delete",
                                    "Return",
                                    "KP_Enter",
                                    "Escape",
                                    "Home",
                                    "End",
                                    "Left",
                                    "Right",
                                    "Up",
                                    "Down",
                                    "Prior",
                                    "Next",
                                    "Insert",
                                    "Tab",
                                    "F1",
                                    "F2",
                                    "F3",
                                    "F4",
                                    "F5",
                                    "F6",
                                    "F7",
                                    "F8",
                                    "F9",
                                    "F10",
                                    "F11",
                                    "F12",
                                    "Menu",
                                    "Caps_Lock",
                                    "Num_Lock",
                                    "Hangul",
                                    "Hangul_Hanja",
                                    "Hangul_Kiyeog",
                                    "Hangul_A",
                                    "Hangul_J_Rieul"};

// Tab moves the focus on, and so do the arrows on a button.
bool MovesTheFocus(std::string_view key)
{
    return key == "Tab" || key == "Left" || key == "Right" || key == "Up" || key == "Down";
}

// Held with a key. Alt, Super and Ctrl with Alt are left out: the window
// manager takes most of their chords for itself (to close the window, to
// switch desktops); Alt+Tab, which switches windows, comes on its own.
constexpr const char *Modifiers[] = {"", "", "", "shift+", "ctrl+", "ctrl+", "ctrl+shift+"};

// What the player types, a character a key. Each character that the
// keyboard lacks takes one of its spare key codes for the whole run, and
// Xvfb's keyboard has 19: the key names above take three, these eleven.
constexpr std::string_view Typed[] = {"a", "b",      "k",          "z",      "0",      "5",     "-",
                                      " ", ".",      "가",         "책",     "한",     "ㄱ",    "é",
                                      "ש", "\u0780", "\U0001F600", "\u0301", "\u202E", "\u00A0"};

constexpr const char *PasteChords[] = {"ctrl+v", "ctrl+v", "shift+Insert"};

// The controls a player uses, beside the log.
constexpr const char *Controls[] = {"Edit1", "Edit2",   "Edit3", "Edit4",
                                    "Edit5", "Button1", "Memo2"};

// The first column right of the log, with a margin for its frame.
int RightOfLog()
{
    return WindowDesign::Game().Control("Memo1").Right() + 8;
}

} // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, Choices choices)
    : random_(seed), choices_(choices), width_(WindowDesign::Game().Window().width),
      height_(WindowDesign::Game().Window().height)
{}

std::size_t RandomPlayer::Below(std::size_t bound)
{
    return static_cast<std::size_t>(random_() % bound);
}

template <typename T, std::size_t N> const T &RandomPlayer::OneOf(const T (&choices)[N])
{
    return choices[Below(N)];
}

Press RandomPlayer::PointAnywhere()
{
    const WindowDesign::Rect design = WindowDesign::Game().Window();
    const int width = maximised_ ? design.width : std::min(width_, design.width);
    const int height = maximised_ ? design.height : std::min(height_, design.height);
    const int left = RightOfLog();
    Press press;
    press.x = left + static_cast<int>(Below(static_cast<std::size_t>(std::max(1, width - left))));
    press.y = static_cast<int>(Below(static_cast<std::size_t>(std::max(1, height))));
    return press;
}

Press RandomPlayer::PointOnControl()
{
    return PointOn(OneOf(Controls));
}

Press RandomPlayer::PointOn(const char *control)
{
    const WindowDesign::Rect rect = WindowDesign::Game().Control(control);
    if (!maximised_ && (rect.CentreX() >= width_ || rect.CentreY() >= height_))
        return PointAnywhere();
    Press press;
    press.x = rect.CentreX();
    press.y = rect.CentreY();
    press.control = control;
    return press;
}

std::string RandomPlayer::RandomKeys()
{
    if (Below(20) == 0)
        return Below(2) == 0 ? "alt+Tab" : "alt+shift+Tab";
    const char *modifier = OneOf(Modifiers);
    std::string_view key = OneOf(KeyNames);
    while (!choices_.focusKeys && MovesTheFocus(key))
        key = OneOf(KeyNames);
    return modifier + std::string(key);
}

std::string RandomPlayer::RandomTyping()
{
    std::string text;
    for (std::size_t characters = 1 + Below(12); characters > 0; --characters)
        text += OneOf(Typed);
    return text;
}

bool RandomPlayer::RoomToPoint() const
{
    return maximised_ || width_ > RightOfLog() + 10;
}

MonkeyEvent::Event RandomPlayer::Next()
{
    // Out of a hundred: keys and typing, the mouse, pastes, speaking, the
    // window's size and state. While the window is too small to show more
    // than the log, keys take the mouse's place.
    const std::size_t roll = Below(100);
    if (roll < 30 || (roll >= 38 && roll < 93 && !RoomToPoint()))
        return Keys{RandomKeys()};
    if (roll < 38)
        return Typing{RandomTyping()};
    if (roll < 52) {
        Press press = PointAnywhere();
        press.count = 1 + static_cast<int>(Below(3));
        return press;
    }
    if (roll < 64) {
        Press press = PointOnControl();
        press.count = 1 + static_cast<int>(Below(3));
        return press;
    }
    if (roll < 67) {
        Press press = Below(2) == 0 ? PointAnywhere() : PointOnControl();
        press.button = 3;
        return press;
    }
    if (roll < 70) {
        Press press = PointAnywhere();
        press.button = 4 + static_cast<unsigned>(Below(2));
        press.count = 1 + static_cast<int>(Below(5));
        return press;
    }
    if (roll < 74) {
        const Press from = Below(2) == 0 ? PointAnywhere() : PointOnControl();
        const Press to = Below(2) == 0 ? PointAnywhere() : PointOnControl();
        return Drag{from.x, from.y, to.x, to.y};
    }
    if (roll < 86) {
        Paste paste;
        paste.text = OddText(random_, choices_.huge ? LongestHugePaste : LongestPaste);
        paste.primary = Below(4) == 0;
        if (paste.primary) {
            const Press at = PointOnControl();
            paste.x = at.x;
            paste.y = at.y;
        } else {
            paste.keys = OneOf(PasteChords);
        }
        return paste;
    }
    if (roll < 93)
        return PointOn("Button1");
    if (roll < 96) {
        const WindowDesign::Rect design = WindowDesign::Game().Window();
        // Now and then smaller than the log is wide, which leaves the
        // player no point to press until the next resize.
        const bool tiny = Below(8) == 0;
        width_ = tiny ? 40 + static_cast<int>(Below(200))
                      : 320 + static_cast<int>(Below(static_cast<std::size_t>(design.width)));
        height_ = tiny ? 30 + static_cast<int>(Below(100))
                       : 200 + static_cast<int>(Below(static_cast<std::size_t>(design.height)));
        maximised_ = false;
        return Resize{width_, height_};
    }
    if (roll < 98) {
        maximised_ = !maximised_;
        return Maximise{};
    }
    if (choices_.huge && roll == 98)
        return SilentPaste{OneOf(PasteChords)};
    return Minimise{};
}
