// The screen reader Orca turned on while the game runs, on X11 under a
// real window manager, as a player meets it on most desktops: by hand, or
// by GNOME's setting, which starts the screen reader. The game joins the
// accessibility bus whenever that bus runs, so Orca hears it as if it had
// come first. The session's settings start as a new user's: no screen
// reader on, no accessibility asked for.

#include "GameOnXvfb.h"
#include "OrcaScreenReader.h"
#include "Player.h"
#include "SessionBus.h"
#include "SpokenGame.h"
#include "SpokenPast.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using NamedCases::PrintTo;

using namespace SpokenGame;

struct LateCase {
    const char *name;
    // Whether the accessibility bus runs before the game, as a desktop's
    // own programs start it; otherwise Orca starts it.
    bool busFirst;
    // Whether GNOME's setting is turned on before Orca starts.
    bool setting;
};

class LateScreenReaderTest : public GameOnXvfb, public testing::WithParamInterface<LateCase> {
protected:
    LateScreenReaderTest()
        : GameOnXvfb({.screen = XvfbServer::LargeScreen, .scaleFactor = {}, .windowManager = true})
    {}

    void TearDown() override
    {
        if (HasFailure() && orca_)
            std::cerr << "Orca said:\n" << orca_->Transcript();
        GameOnXvfb::TearDown();
    }

    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<OrcaScreenReader> orca_;
};

TEST_P(LateScreenReaderTest, TheNextVisitAndTheStatusAreHeard)
{
    bus_ = std::make_unique<SessionBus>();
    if (GetParam().busFirst)
        bus_->StartAccessibilityBus();
    const std::optional<X11Window> window = StartGame({}, bus_->PlayerVariables());
    ASSERT_TRUE(window);
    CapturePainted(*window);
    // The player turns the screen reader on a while after the game: by
    // then Qt has long asked the bus whether one is on.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    if (GetParam().setting)
        bus_->TurnOnScreenReaderSetting();
    orca_ = std::make_unique<OrcaScreenReader>(Server().ClientEnvironment(), *bus_);

    // A visit is heard as the game words it by default, in a few words.
    ASSERT_TRUE(
        orca_->WaitToSay(IsBriefVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit))
        << "no customer's visit was spoken";

    Player player(Server(), *window);
    const std::vector<std::string> said = orca_->Said();
    PastTheAnswer statusSpoken(said, ReadAccessibleTree(*bus_, Game().Pid()));
    player.Keys("F2");
    EXPECT_TRUE(orca_->WaitToSay(IsStatus, SpeechTimeout, statusSpoken.From(),
                                 AnyOf(IsUnreadableStatus, statusSpoken)))
        << "the status was not spoken";
}

INSTANTIATE_TEST_SUITE_P(TurnedOn, LateScreenReaderTest,
                         testing::Values(LateCase{"ByHand", false, false},
                                         LateCase{"ByGnomesSetting", true, true}),
                         NamedCases::CaseName);

} // namespace
