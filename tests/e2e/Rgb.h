#pragma once

#include <compare>
#include <cstdint>
#include <ostream>

// One pixel's colour as the player sees it, 8 bits a channel.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    auto operator<=>(const Rgb &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Rgb &colour)
{
    return out << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue}
               << ")";
}
