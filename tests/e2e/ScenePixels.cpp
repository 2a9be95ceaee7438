#include "ScenePixels.h"

#include <sstream>

std::vector<std::string> PixelMismatches(const WindowImage &image,
                                         std::span<const PixelCase> pixels)
{
    std::vector<std::string> mismatches;
    for (const PixelCase &pixel : pixels) {
        const Rgb seen = image.At(pixel.x, pixel.y);
        if (seen != pixel.colour) {
            std::ostringstream line;
            line << pixel.where << " at " << pixel.x << "," << pixel.y << ": " << seen
                 << " instead of " << pixel.colour;
            mismatches.push_back(line.str());
        }
    }
    return mismatches;
}
