#pragma once

#include "Rgb.h"
#include "WindowImage.h"

#include <span>
#include <string>
#include <vector>

// The colours of the window's scene: the sky of the form, the sign, the
// floor's hatch and the outlines.
inline constexpr Rgb SkyBlue{166, 202, 240};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Lime{0, 255, 0};
inline constexpr Rgb Black{0, 0, 0};

// A place of the window and the colour it must show there.
struct PixelCase {
    const char *where;
    int x;
    int y;
    Rgb colour;
};

// What differs from the expected pixels, one line per place; empty when the
// window shows them all.
std::vector<std::string> PixelMismatches(const WindowImage &image,
                                         std::span<const PixelCase> pixels);
