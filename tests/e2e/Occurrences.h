#pragma once

#include <cstddef>
#include <string_view>

// How often the part occurs in the text, without overlaps.
inline std::size_t Occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}
