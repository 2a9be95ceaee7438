/*
 * Joins three parts into the fixed array, checking their total length before the first copy so
 * that none can run past bytes_; exactly 32 bytes still fit.
 */
#include "shop/CaptionText.h"

#include <algorithm>
#include <stdexcept>

CaptionText::CaptionText(std::string_view prefix, std::string_view number, std::string_view suffix)
    : size_(prefix.size() + number.size() + suffix.size())
{
    if (size_ > Capacity)
        throw std::length_error("a caption longer than its room");
    char *end = std::copy(prefix.begin(), prefix.end(), bytes_.begin());
    end = std::copy(number.begin(), number.end(), end);
    std::copy(suffix.begin(), suffix.end(), end);
}
