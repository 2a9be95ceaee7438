// grabwindow DISPLAY TITLE DELAY_MS OUTPUT.png
//
// Waits for the mapped top-level window with that title on that X display,
// lets it paint for the delay, and saves its client area as a PNG.

#include "PollUntil.h"
#include "WindowQImage.h"
#include "XDisplaySession.h"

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

        const QImage image = ToQImage(window->Capture());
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
