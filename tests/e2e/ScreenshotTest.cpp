// The picture of the window that the documents show, docs/screenshot.png,
// is the game as it opens: a fresh grab, made as tools/screenshot makes it
// (the game alone on an Xvfb of that size, its calendar held at a second in
// which no customer comes), is the same picture, but where Debian's
// releases of Qt draw the same widgets differently. Those places are the
// style's, not the game's: the log's scroll bar, whose groove each release
// shades in its own way (746 pixels differ between Debian 12 and 13, about
// 5,000 against Debian testing), and the corner pixels of the frames that
// the style draws around the log and the credits, which Qt 6.11 colours
// otherwise. Anything the game draws, a text, a caption, a picture, a
// colour or a place, shows elsewhere and must be the same pixel for pixel.

#include "GameOnXvfb.h"
#include "RunTool.h"
#include "WindowDesign.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Area = WindowDesign::Rect;

// The width of Fusion's scroll bar, which lies inside the log's frame.
constexpr int ScrollBarExtent = 16;

bool Inside(const Area &area, int x, int y)
{
    return x >= area.left && x < area.Right() && y >= area.top && y < area.Bottom();
}

// Where the releases' styles draw the window differently, in the design's
// pixels (the grab is the client area at its designed size).
std::vector<Area> StyleDrawnAreas()
{
    const WindowDesign &design = WindowDesign::Game();
    const Area log = design.Control("Memo1");
    std::vector<Area> areas = {
        {log.Right() - 1 - ScrollBarExtent, log.top, ScrollBarExtent + 1, log.height}};
    for (const char *framed : {"Memo1", "Memo2"}) {
        const Area frame = design.Control(framed);
        for (const int x : {frame.left, frame.Right() - 1})
            for (const int y : {frame.top, frame.Bottom() - 1})
                areas.push_back({x, y, 1, 1});
    }
    return areas;
}

// The pixels that differ from the saved picture outside the style's areas,
// one line each, the first few of them; empty when there are none.
std::vector<std::string> GameMismatches(const WindowImage &grab, const QImage &saved)
{
    std::vector<std::string> mismatches;
    if (grab.Width() != saved.width() || grab.Height() != saved.height()) {
        std::ostringstream size;
        size << "the grab is " << grab.Width() << " x " << grab.Height() << ", the picture "
             << saved.width() << " x " << saved.height();
        return {size.str()};
    }
    const std::vector<Area> styleDrawn = StyleDrawnAreas();
    std::size_t count = 0;
    for (int y = 0; y < grab.Height(); ++y) {
        for (int x = 0; x < grab.Width(); ++x) {
            const QRgb pixel = saved.pixel(x, y);
            const Rgb expected{static_cast<std::uint8_t>(qRed(pixel)),
                               static_cast<std::uint8_t>(qGreen(pixel)),
                               static_cast<std::uint8_t>(qBlue(pixel))};
            if (grab.At(x, y) == expected ||
                std::any_of(styleDrawn.begin(), styleDrawn.end(),
                            [&](const Area &area) { return Inside(area, x, y); }))
                continue;
            if (++count <= 20) {
                std::ostringstream line;
                line << x << ", " << y << ": " << grab.At(x, y) << " where the picture has "
                     << expected;
                mismatches.push_back(line.str());
            }
        }
    }
    if (count > 20)
        mismatches.push_back("and " + std::to_string(count - 20) + " pixels more");
    return mismatches;
}

class ScreenshotTest : public GameOnXvfb {
protected:
    // The screen of tools/screenshot's Xvfb, without a window manager.
    ScreenshotTest()
        : GameOnXvfb({.screen = {1400, 900}, .scaleFactor = {}, .windowManager = false})
    {}
};

TEST_F(ScreenshotTest, TheDocumentsShowTheGameAsItOpens)
{
    const QImage saved(QString::fromUtf8(MOROBIN_SCREENSHOT));
    ASSERT_FALSE(saved.isNull()) << "cannot read " << MOROBIN_SCREENSHOT;
    const ToolRun clock =
        RunTool({MOROBIN_HELD_CLOCK}, Server().ClientEnvironment(), std::chrono::seconds(60));
    ASSERT_TRUE(clock.Succeeded()) << clock.Failure();
    std::vector<std::string> heldClock;
    std::istringstream lines(clock.output);
    for (std::string line; std::getline(lines, line);)
        heldClock.push_back(line);

    const std::optional<X11Window> window = StartGame({}, heldClock);
    ASSERT_TRUE(window);
    // The captions and pictures paint a moment after the window maps.
    const WindowImage grab = CaptureWhen(
        *window, [&](const WindowImage &now) { return GameMismatches(now, saved).empty(); });
    const std::vector<std::string> mismatches = GameMismatches(grab, saved);
    std::string shown;
    for (const std::string &mismatch : mismatches)
        shown += "\n  " + mismatch;
    EXPECT_TRUE(mismatches.empty())
        << "the game does not show what docs/screenshot.png shows (run tools/screenshot):" << shown;
}

} // namespace
