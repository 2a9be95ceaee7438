#pragma once

#include <string>
#include <string_view>

// At most MaxBoundedBytes of the text, which StrToInt takes exactly as it
// takes the whole text: the same value, or a refusal with the same message.
// StrToInt reads no further than the first few characters that are not a
// leading zero, and its message quotes only the first characters, so a text
// of any length is cut to a few dozen bytes, in time proportional to the
// part kept, except for a long run of leading zeros, which is passed over.
std::string BoundForStrToInt(std::string_view text);

// What the bound keeps: the sign, at most BoundKeptZeros of the leading
// zeros, and at most BoundKeptCharacters after them.
inline constexpr std::size_t BoundKeptZeros = 40;
inline constexpr std::size_t BoundKeptCharacters = 40;
inline constexpr std::size_t MaxBoundedBytes = 1 + BoundKeptZeros + BoundKeptCharacters * 4;
