#pragma once

#include <cstddef>
#include <string_view>

// A character of UTF-8 text is its lead byte and the continuation bytes
// after it.
constexpr bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The end of the first `characters` characters of the text from `begin`, or
// the text's end when fewer follow.
constexpr std::size_t EndOfCharacters(std::string_view text, std::size_t begin,
                                      std::size_t characters)
{
    std::size_t end = begin;
    std::size_t counted = 0;
    for (; end < text.size(); ++end) {
        if (IsUtf8Continuation(text[end]))
            continue;
        if (counted == characters)
            break;
        ++counted;
    }
    return end;
}
