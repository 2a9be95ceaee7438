/*
 * Copies the captured pixels one by one into a 32-bit Qt image of the same size, each one opaque.
 */
#include "WindowQImage.h"

QImage ToQImage(const WindowImage &shown)
{
    QImage image(shown.Width(), shown.Height(), QImage::Format_RGB32);
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            const Rgb pixel = shown.At(x, y);
            image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
        }
    }
    return image;
}
