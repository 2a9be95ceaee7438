/*
 * Turns an event into one line of text for a record of what was played. Describe picks a handler
 * by the type the variant holds, and the handlers share helpers for points and for quoted texts.
 * Typed and pasted texts are escaped, so a line break in them cannot split the line; key strings
 * and control names go in as they are.
 */
#include "MonkeyEvent.h"

#include <cstdio>
#include <functional>

namespace MonkeyEvent {

namespace {

// The text in double quotes, with every byte outside printable ASCII as
// \xNN; a long one by its start, its length and a hash of the rest.
std::string Quoted(const std::string &text)
{
    constexpr std::size_t Longest = 60;
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < Longest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped too, so a bare quote can only end the text. As
        // the byte is unsigned, values from 0x80 up still give two hex digits: "가" in UTF-8 comes
        // out as \xea\xb0\x80.
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            shown += static_cast<char>(byte);
            continue;
        }
        // Room for the backslash, the x, two digits and the terminating null.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        shown += escaped;
    }
    shown += '"';
    // The limit counts bytes of the text, not of its escaped form. The hash covers the whole text,
    // so long texts with the same start and length can still be told apart.
    if (text.size() > Longest)
        shown += "... (" + std::to_string(text.size()) + " bytes, hash " +
                 std::to_string(std::hash<std::string>{}(text)) + ")";
    return shown;
}

std::string Point(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

std::string At(int x, int y)
{
    return " at " + Point(x, y);
}

} // namespace

std::string Describe(const Event &event)
{
    // std::visit needs one return type from all the handlers, so those that would return a bare
    // literal wrap it in std::string.
    return std::visit(Overloaded{
                          [](const Keys &keys) { return "keys " + keys.keys; },
                          [](const Typing &typing) { return "type " + Quoted(typing.text); },
                          [](const Press &press) {
                              return "button " + std::to_string(press.button) + " x" +
                                     std::to_string(press.count) + At(press.x, press.y) +
                                     (press.control.empty() ? "" : " (" + press.control + ")");
                          },
                          [](const Drag &drag) {
                              return "drag from " + Point(drag.fromX, drag.fromY) + " to " +
                                     Point(drag.toX, drag.toY);
                          },
                          [](const Paste &paste) {
                              return std::string(paste.primary ? "primary " : "clipboard ") +
                                     Quoted(paste.text) + ", pasted by " +
                                     (paste.primary ? "button 2" + At(paste.x, paste.y)
                                                    : paste.keys);
                          },
                          [](const SilentPaste &paste) {
                              return "clipboard owner that never answers, then " + paste.keys;
                          },
                          [](const Resize &resize) {
                              return "resize to " + std::to_string(resize.width) + "x" +
                                     std::to_string(resize.height);
                          },
                          [](const Minimise &) { return std::string("minimise and show again"); },
                          [](const Maximise &) { return std::string("maximise or back"); },
                      },
                      event);
}

} // namespace MonkeyEvent
