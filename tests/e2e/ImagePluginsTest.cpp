// The game decodes its pictures with libjpeg and its icon with Qt's own PNG
// reader: none of Qt's image plugins is ever loaded into the process, neither
// to start nor to paint the window nor to show a report.

#include "GameOnXvfb.h"
#include "Player.h"
#include "WindowDesign.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The files of Qt's image plugins mapped into the process.
std::vector<std::string> MappedImagePlugins(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> plugins;
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/imageformats/") != std::string::npos)
            plugins.push_back(line.substr(line.find('/')));
    }
    return plugins;
}

class ImagePlugins : public GameOnXvfb {};

TEST_F(ImagePlugins, NoneIsLoadedToStartPaintOrReport)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    // The pictures are decoded by the first paint.
    CapturePainted(*window);
    EXPECT_EQ(MappedImagePlugins(Game().Pid()), std::vector<std::string>{});

    // A click into the log, the window's left column, and Tab to the next
    // control select the first price field's text; a bad price is reported
    // after a second.
    Player player(Server(), *window);
    const WindowDesign::Rect log = WindowDesign::Game().Control("Memo1");
    player.Click(log.CentreX(), log.CentreY());
    player.Keys("Tab");
    player.Type("abc");
    ASSERT_TRUE(PollUntil([&] { return player.OtherWindows() == 1; }, 30s)) << "no report came";
    EXPECT_EQ(MappedImagePlugins(Game().Pid()), std::vector<std::string>{});
}

} // namespace
