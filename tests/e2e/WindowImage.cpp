/*
 * Holds a window's pixels in one row after another and refuses reads outside them. The constructor
 * ties the pixel count to the size, which lets At index without a further check of the vector.
 */
#include "WindowImage.h"

#include <stdexcept>
#include <string>

WindowImage::WindowImage(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels))
{
    // The signs are checked too, as -2 by -3 would otherwise match six pixels.
    if (width < 0 || height < 0 || pixels_.size() != static_cast<std::size_t>(width * height))
        throw std::invalid_argument("WindowImage: pixel count does not match its size");
}

Rgb WindowImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) +
                                " lies outside the " + std::to_string(width_) + "x" +
                                std::to_string(height_) + " window");
    // In an image 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

// An area of no width or height gives an empty set; one that reaches past the image throws from
// At.
std::set<Rgb> WindowImage::ColoursIn(int left, int top, int width, int height) const
{
    std::set<Rgb> colours;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            colours.insert(At(x, y));
    return colours;
}
