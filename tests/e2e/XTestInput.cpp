/*
 * Plays keyboard and mouse input into an X server through XTEST. The constructor reads the
 * keyboard mapping once, into the symbol that each key gives unshifted and the list of key codes
 * that give none. KeycodeFor answers from these and binds a spare code to a symbol that no key
 * gives unshifted, remembering every answer in assigned_. Keys and Type resolve all their key
 * codes before the first press, then send the presses and wait with XSync until the server has
 * handled them. Click also waits until the pointer is free.
 */
#include "XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "PollUntil.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// Key symbols are Latin-1 codes for Latin-1 characters and the code point
// plus 0x1000000 for any other.
KeySym KeysymForCodePoint(char32_t codePoint)
{
    if (codePoint == U'\n')
        return XStringToKeysym("Return");
    if (codePoint == U'\t')
        return XStringToKeysym("Tab");
    if ((codePoint >= 0x20 && codePoint <= 0x7e) || (codePoint >= 0xa0 && codePoint <= 0xff))
        return codePoint;
    // U+AC00, for example, becomes 0x100AC00.
    return 0x1000000 + codePoint;
}

std::vector<char32_t> CodePoints(const std::string &utf8)
{
    std::vector<char32_t> codePoints;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        if ((lead >= 0x80 && lead < 0xc0) || i + length > utf8.size())
            throw std::invalid_argument("text to type is not UTF-8");
        // The shift keeps just the lead's payload bits. For EA B0 80 the length is 3 and the mask
        // 0x0F, so the value grows from 0xA to 0x2B0 to 0xAC00.
        char32_t codePoint = length == 1 ? lead : lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fu);
        codePoints.push_back(codePoint);
        i += length;
    }
    return codePoints;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // Empty parts are dropped, so doubled spaces make no difference, and ctrl++ yields ctrl alone:
    // the plus key has to be called plus.
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

KeySym NamedKeysym(const std::string &name)
{
    static const std::pair<const char *, const char *> Modifiers[] = {
        {"ctrl", "Control_L"}, {"shift", "Shift_L"}, {"alt", "Alt_L"}, {"super", "Super_L"}};
    for (const auto &[shortName, keysymName] : Modifiers)
        if (name == shortName)
            return XStringToKeysym(keysymName);
    const KeySym keysym = XStringToKeysym(name.c_str());
    if (keysym == NoSymbol)
        throw std::invalid_argument("no key is named " + name);
    return keysym;
}

} // namespace

XTestInput::XTestInput(_XDisplay *display) : display_(display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    int lastKeycode = 0;
    XDisplayKeycodes(display_, &firstKeycode_, &lastKeycode);
    const int count = lastKeycode - firstKeycode_ + 1;
    int perKeycode = 0;
    KeySym *mapping =
        XGetKeyboardMapping(display_, static_cast<KeyCode>(firstKeycode_), count, &perKeycode);
    if (!mapping)
        throw std::runtime_error("cannot read the keyboard mapping");
    const std::unique_ptr<KeySym, int (*)(void *)> owned(mapping, XFree);
    for (int keycode = firstKeycode_; keycode <= lastKeycode; ++keycode) {
        // The mapping is one row of perKeycode symbols for each key code: with 8 as the first code
        // and 7 symbols a row, code 10 starts at index 14.
        const KeySym *first = mapping + (keycode - firstKeycode_) * perKeycode;
        // Pushed for spare codes too, so that an index here plus firstKeycode_ is the key code.
        firstLevel_.push_back(first[0]);
        // One symbol on any level makes a key code taken, so binding a spare one does not
        // overwrite a key that had a symbol.
        if (std::all_of(first, first + perKeycode,
                        [](KeySym keysym) { return keysym == NoSymbol; }))
            spareKeycodes_.push_back(static_cast<unsigned char>(keycode));
    }
}

unsigned char XTestInput::KeycodeFor(unsigned long keysym)
{
    if (const auto found = assigned_.find(keysym); found != assigned_.end())
        return found->second;
    // A key whose first level gives the symbol needs no modifier held.
    const auto existing = std::find(firstLevel_.begin(), firstLevel_.end(), keysym);
    if (existing != firstLevel_.end())
        return assigned_[keysym] =
                   static_cast<unsigned char>(firstKeycode_ + (existing - firstLevel_.begin()));
    // Codes are not given back, so the number of different symbols one object can bind is limited
    // by the spares found at the start.
    if (spareKeycodes_.empty())
        throw std::runtime_error("no spare key code is left for key symbol " +
                                 std::to_string(keysym));
    const unsigned char keycode = spareKeycodes_.back();
    spareKeycodes_.pop_back();
    // The symbol on both levels, so that the server takes no upper-case
    // letter for a lower-case one.
    KeySym both[] = {keysym, keysym};
    XChangeKeyboardMapping(display_, keycode, 2, both, 1);
    return assigned_[keysym] = keycode;
}

// Goes down in the given order and up in reverse, so in ctrl+shift+Tab both modifiers are held
// while Tab is struck. CurrentTime is 0 and stands here as the delay, so nothing waits; the
// callers sync.
void XTestInput::Press(const std::vector<unsigned char> &keycodes)
{
    for (const unsigned char keycode : keycodes)
        XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
    for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode)
        XTestFakeKeyEvent(display_, *keycode, False, CurrentTime);
}

void XTestInput::Click(unsigned long window, int x, int y)
{
    MoveTo(window, x, y);
    Button(Button1, true);
    Button(Button1, false);
    // A window manager that focuses and raises on a click (openbox does)
    // holds the press in a grab of its own and passes it on to the window
    // when it has handled it. Keys sent meanwhile would reach the window
    // before the click; so the click is done once no one holds the pointer.
    if (!PointerFree(std::chrono::seconds(30)))
        throw std::runtime_error("the pointer stayed grabbed after a click");
}

void XTestInput::MoveTo(unsigned long window, int x, int y)
{
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                               &child))
        throw std::runtime_error("window " + std::to_string(window) + " is gone");
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XSync(display_, False);
}

void XTestInput::Button(unsigned button, bool down)
{
    XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
    XSync(display_, False);
}

bool XTestInput::PointerFree(std::chrono::milliseconds timeout)
{
    return PollUntil(
        [&] {
            // A successful grab shows that no other client holds the pointer. It is undone at
            // once, since our own grab would keep pointer events from the windows.
            const int grabbed = XGrabPointer(display_, DefaultRootWindow(display_), False, 0,
                                             GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
            if (grabbed == GrabSuccess)
                XUngrabPointer(display_, CurrentTime);
            XSync(display_, False);
            return grabbed == GrabSuccess;
        },
        timeout);
}

void XTestInput::Keys(const std::string &keys)
{
    // Every key code first, so that no mapping changes between the presses.
    std::vector<std::vector<unsigned char>> combinations;
    // "ctrl+a Delete" gives two combinations. An unknown name throws here, before anything is
    // pressed.
    for (const std::string &combination : Split(keys, ' ')) {
        std::vector<unsigned char> keycodes;
        for (const std::string &name : Split(combination, '+'))
            keycodes.push_back(KeycodeFor(NamedKeysym(name)));
        combinations.push_back(std::move(keycodes));
    }
    for (const std::vector<unsigned char> &keycodes : combinations)
        Press(keycodes);
    XSync(display_, False);
}

// Has to be followed by Release with the same key, or the key stays down on the server.
void XTestInput::Hold(const std::string &key)
{
    const unsigned char keycode = KeycodeFor(NamedKeysym(key));
    // Held while the test waits for what it does, as long as a loaded
    // machine takes, the key would repeat after the server's delay.
    SetAutoRepeat(keycode, AutoRepeatModeOff);
    XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
    XSync(display_, False);
}

void XTestInput::Release(const std::string &key)
{
    const unsigned char keycode = KeycodeFor(NamedKeysym(key));
    XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
    SetAutoRepeat(keycode, AutoRepeatModeDefault);
    XSync(display_, False);
}

void XTestInput::SetAutoRepeat(unsigned char keycode, int mode)
{
    XKeyboardControl control{};
    control.key = keycode;
    control.auto_repeat_mode = mode;
    // KBKey confines the mode to this one key; without it the setting would apply to the whole
    // keyboard.
    XChangeKeyboardControl(display_, KBKey | KBAutoRepeatMode, &control);
}

void XTestInput::Type(const std::string &text)
{
    std::vector<unsigned char> keycodes;
    // Text that is refused as UTF-8, or that needs more spare codes than are left, throws before
    // the first press.
    for (const char32_t codePoint : CodePoints(text))
        keycodes.push_back(KeycodeFor(KeysymForCodePoint(codePoint)));
    // Each key is released before the next goes down, so a doubled letter arrives as two presses.
    for (const unsigned char keycode : keycodes)
        Press({keycode});
    XSync(display_, False);
}
