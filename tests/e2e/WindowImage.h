#pragma once

#include "Rgb.h"

#include <set>
#include <vector>

// The pixels of a window's client area, as the X server had them at one
// moment.
class WindowImage {
public:
    WindowImage(int width, int height, std::vector<Rgb> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The pixel at x, y from the client area's top-left corner.
    Rgb At(int x, int y) const;

    // Every colour that occurs in the given rectangle.
    std::set<Rgb> ColoursIn(int left, int top, int width, int height) const;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};
