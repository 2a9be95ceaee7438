#pragma once

#include <cstddef>
#include <random>
#include <string>

// A text for the clipboard of the kinds that trip text handling up: bytes
// that are no UTF-8, NULs and other controls, line breaks of every kind,
// marks of writing direction, emoji and their joins, stacks of combining
// marks, scripts the fonts may lack, numbers at and past the edges of
// their range, long runs with and without a place to break; at most
// longest bytes.
std::string OddText(std::mt19937_64 &random, std::size_t longest);
