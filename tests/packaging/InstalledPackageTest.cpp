#include "GameOnXvfb.h"
#include "WindowDesign.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

// The game binary as the Debian package unpacks it: stripped and installed by
// debhelper, with nothing of the build tree around it.
class InstalledPackageTest : public GameOnXvfb {};

TEST_F(InstalledPackageTest, StartsWithItsWindowAndEndsWithStatusZeroWhenClosed)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    const WindowDesign::Rect design = WindowDesign::Game().Window();
    EXPECT_EQ(window->ClientSize(), std::make_pair(design.width, design.height));
    ASSERT_TRUE(window->AcceptsCloseRequests());

    window->RequestClose();

    EXPECT_EQ(Game().WaitForExit(ExitTimeout), std::optional<std::string>("exit status 0"));
}

} // namespace
