// The display going away while the game runs: the X server or the Wayland
// compositor is killed under a running game, which ends with status 1 and
// says so in its own words after Qt's line.

#include "AccessibleGame.h"
#include "ChildProcess.h"
#include "DisplayLossCheck.h"
#include "Environment.h"
#include "GameOnWeston.h"
#include "SessionBus.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace AccessibleGame;

TEST(DisplayLossOnX11, KillingTheXServerEndsTheGameWithItsOwnWords)
{
    auto server = std::make_unique<XvfbServer>();
    const SessionBus bus;
    const std::string display = server->DisplayName();
    ChildProcess game({MOROBIN_BINARY},
                      WithVariables(server->ClientEnvironment(), bus.ClientVariables()));
    ASSERT_TRUE(
        Field(TreeWhen(bus, game.Pid(), [](const auto &now) { return Field(now).has_value(); })))
        << "the game never showed its window\n"
        << game.Errors();

    server.reset();
    ExpectTheGameSaysTheDisplayWentAway(game, "DISPLAY (" + display + ")");
}

using DisplayLossOnWayland = GameOnWeston;

TEST_F(DisplayLossOnWayland, KillingTheCompositorEndsTheGameWithItsOwnWords)
{
    weston_.reset();
    ExpectTheGameSaysTheDisplayWentAway(*game_, "WAYLAND_DISPLAY (wayland-morobin)");
}

} // namespace
