#pragma once

#include "Rgb.h"
#include "WindowDesign.h"
#include "WindowImage.h"

#include <set>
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

// A rectangle of the window.
using Area = WindowDesign::Rect;

// Places of the sky, the sign and the floor clear of every text and picture,
// so that what the timers and the pictures do later cannot change them. Each
// is figured from the design's controls around it, in the design's pixels.
std::vector<PixelCase> SteadyScenePixels();

// What differs from the expected pixels, one line per place; empty when the
// window shows them all.
std::vector<std::string> PixelMismatches(const WindowImage &image,
                                         std::span<const PixelCase> pixels);

// What differs from the steady scene, the floor's hatch included, one line
// per place; empty when the window shows it all. A screen that scales the
// design by a whole factor shows each design pixel as a square of that side,
// whose top-left screen pixel is the one checked.
std::vector<std::string> SceneMismatches(const WindowImage &image, int scale);

// Every colour that the window shows in the area, given in design pixels, at
// the scale.
std::set<Rgb> ColoursIn(const WindowImage &image, const Area &area, int scale);
