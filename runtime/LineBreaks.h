#pragma once

#include <iterator>

// The characters at which a text starts a new line, or is shown as if it
// did: line feed, carriage return, Unicode's line and paragraph separators,
// and the two that Qt's text documents take for frame marks. A single-line
// field keeps them when a text of several lines is pasted into it; the log
// and the reports show each as a blank, so that one text stays one line.
inline constexpr char32_t LineBreakCharacters[] = {U'\n',     U'\r',     U'\u2028',
                                                   U'\u2029', U'\uFDD0', U'\uFDD1'};

constexpr bool IsLineBreak(char32_t character)
{
    for (const char32_t lineBreak : LineBreakCharacters)
        if (character == lineBreak)
            return true;
    return false;
}
