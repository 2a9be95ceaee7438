// grabwindow DISPLAY TITLE DELAY_MS OUTPUT.png
//
// Waits for the mapped top-level window with that title on that X display,
// lets it paint for the delay, and saves its client area as a PNG.

#include "PollUntil.h"
#include "XDisplaySession.h"

#include <QImage>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::cerr << "usage: grabwindow DISPLAY TITLE DELAY_MS OUTPUT.png\n";
        return 2;
    }
    const std::string title = argv[2];
    const std::string output = argv[4];
    try {
        const XDisplaySession session(argv[1]);
        std::optional<X11Window> window;
        PollUntil([&] { return (window = session.FindWindow(title)).has_value(); },
                  std::chrono::seconds(20));
        if (!window) {
            std::cerr << "grabwindow: no window titled " << title << " on " << argv[1] << "\n";
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[3])));

        const WindowImage shown = window->Capture();
        QImage image(shown.Width(), shown.Height(), QImage::Format_RGB32);
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                const Rgb pixel = shown.At(x, y);
                image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
            }
        }
        if (!image.save(QString::fromStdString(output), "PNG")) {
            std::cerr << "grabwindow: cannot write " << output << "\n";
            return 1;
        }
    } catch (const std::exception &error) {
        std::cerr << "grabwindow: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
