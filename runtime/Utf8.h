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

// The UTF-8 bytes of one code point.
class Utf8Encoded {
public:
    constexpr explicit Utf8Encoded(char32_t codePoint)
    {
        if (codePoint < 0x80) {
            Put(codePoint);
        } else if (codePoint < 0x800) {
            Put(0xC0 | (codePoint >> 6));
            Put(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            Put(0xE0 | (codePoint >> 12));
            Put(0x80 | ((codePoint >> 6) & 0x3F));
            Put(0x80 | (codePoint & 0x3F));
        } else {
            Put(0xF0 | (codePoint >> 18));
            Put(0x80 | ((codePoint >> 12) & 0x3F));
            Put(0x80 | ((codePoint >> 6) & 0x3F));
            Put(0x80 | (codePoint & 0x3F));
        }
    }

    constexpr operator std::string_view() const { return {bytes_, size_}; }

private:
    constexpr void Put(char32_t byte) { bytes_[size_++] = static_cast<char>(byte); }

    char bytes_[4] = {};
    std::size_t size_ = 0;
};
