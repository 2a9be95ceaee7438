#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// What the bound keeps: the sign, at most BoundKeptZeros of the leading
// zeros, and at most BoundKeptCharacters after them.
inline constexpr std::size_t BoundKeptZeros = 40;
inline constexpr std::size_t BoundKeptCharacters = 40;
inline constexpr std::size_t MaxBoundedBytes = 1 + BoundKeptZeros + BoundKeptCharacters * 4;

// Where the bound cuts a text, in the text's own code units: it keeps the
// sign and the zeros up to KeptZerosEnd, and the characters from ZerosEnd,
// where the leading zeros end, to End.
struct BoundCut {
    std::size_t KeptZerosEnd;
    std::size_t ZerosEnd;
    std::size_t End;
};

// The bound's cut of a text of any encoding, whose endOfCharacters(text,
// begin, count) is the end of the first count characters from begin, or the
// text's end when fewer follow.
template <typename Char, typename EndOfCharacters>
constexpr BoundCut CutForStrToInt(std::basic_string_view<Char> text,
                                  EndOfCharacters endOfCharacters)
{
    const std::size_t signEnd =
        !text.empty() && (text[0] == Char('-') || text[0] == Char('+')) ? 1 : 0;
    const std::size_t zerosEnd = std::min(text.find_first_not_of(Char('0'), signEnd), text.size());
    return {std::min(zerosEnd, signEnd + BoundKeptZeros), zerosEnd,
            endOfCharacters(text, zerosEnd, BoundKeptCharacters)};
}

// At most MaxBoundedBytes of the text, which StrToInt takes exactly as it
// takes the whole text: the same value, or a refusal with the same message.
// StrToInt reads no further than the first few characters that are not a
// leading zero, and its message quotes only the first characters, so a text
// of any length is cut to a few dozen bytes, in time proportional to the
// part kept, except for a long run of leading zeros, which is passed over.
std::string BoundForStrToInt(std::string_view text);
