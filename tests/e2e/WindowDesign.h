#pragma once

#include <map>
#include <string>
#include <vector>

// The game window's design, read from its form file, so that tests find the
// controls where the design puts them instead of keeping copies of its
// numbers. All figures are the design's pixels.
class WindowDesign {
public:
    struct Rect {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;

        int CentreX() const { return left + width / 2; }
        int CentreY() const { return top + height / 2; }
        // The first column and row past the rectangle.
        int Right() const { return left + width; }
        int Bottom() const { return top + height; }
    };

    // The game's own form file, as the build found it.
    static const WindowDesign &Game();

    // Reads the form file; throws when it cannot.
    explicit WindowDesign(const std::string &path);

    // The window's designed place on the screen (its frame's top-left
    // corner) and the size of its client area.
    Rect Window() const { return window_; }

    // The named control within the window's client area; throws for a name
    // that the design does not have.
    Rect Control(const std::string &name) const;

    // Every control by its name, the window's own client area among them; a
    // control that the design does not place (one inside a layout) has no
    // size.
    const std::map<std::string, Rect> &Controls() const { return controls_; }

    // The names of the controls that Tab walks through, in its order.
    const std::vector<std::string> &TabOrder() const { return tabOrder_; }

    // Those of them that the named control holds, in the same order: the
    // price fields, in the price panel.
    std::vector<std::string> TabOrderInside(const std::string &container) const;

private:
    Rect window_;
    std::map<std::string, Rect> controls_;
    // Each control's parent, by their names.
    std::map<std::string, std::string> parents_;
    std::vector<std::string> tabOrder_;
};
