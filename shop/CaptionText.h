#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>

// The text of one status caption, held in place rather than on the heap, so
// that a refresh builds its five captions without allocating: the longest,
// a literal of 13 bytes, the 11 of the smallest 32-bit value and a literal
// of 3, fits with room to spare.
class CaptionText {
public:
    static constexpr std::size_t Capacity = 32;

    CaptionText() = default;
    // The three parts joined; throws std::length_error when they do not fit.
    CaptionText(std::string_view prefix, std::string_view number, std::string_view suffix);

    operator std::string_view() const { return {bytes_.data(), size_}; }

    friend bool operator==(const CaptionText &caption, std::string_view text)
    {
        return std::string_view(caption) == text;
    }
    friend std::ostream &operator<<(std::ostream &out, const CaptionText &caption)
    {
        return out << std::string_view(caption);
    }

private:
    std::array<char, Capacity> bytes_{};
    std::size_t size_ = 0;
};
