// The game on GNOME's desktop as a blind player has it: GNOME Shell,
// headless, with the game started before the screen reader, and the
// screen reader turned on by GNOME's setting, as its Settings or its
// keyboard shortcut do; the desktop then starts Orca. Orca hears the next
// customer's visit and the status key, and names the window.

#include "AccessibleGame.h"
#include "Environment.h"
#include "GameOnDesktop.h"
#include "OrcaScreenReader.h"
#include "SpokenGame.h"
#include "SpokenPast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AccessibleGame;
using namespace SpokenGame;

class GnomeShellScreenReaderTest : public GameOnDesktop {
protected:
    // GNOME's session starts Orca once the setting is on; here the test
    // does.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        bus_->TurnOnScreenReaderSetting();
        orca_ = std::make_unique<OrcaScreenReader>(
            WithVariables(desktop_->ClientEnvironment(), desktop_->XWaylandVariables()), *bus_);
    }

    void TearDown() override
    {
        if (HasFailure() && orca_)
            std::cerr << "Orca said:\n" << orca_->Transcript();
        GameOnDesktop::TearDown();
    }

    std::unique_ptr<OrcaScreenReader> orca_;
};

TEST_P(GnomeShellScreenReaderTest, TheNextVisitAndTheStatusAreHeard)
{
    // A visit is heard as the game words it by default, in a few words.
    ASSERT_TRUE(
        orca_->WaitToSay(IsBriefVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit))
        << "no customer's visit was spoken";

    const std::vector<std::string> said = orca_->Said();
    PastTheAnswer statusSpoken(said, ReadAccessibleTree(*bus_, game_->Pid()));
    desktop_->Keys("F2");
    EXPECT_TRUE(orca_->WaitToSay(IsStatus, SpeechTimeout, statusSpoken.From(),
                                 AnyOf(IsUnreadableStatus, statusSpoken)))
        << "the status was not spoken";
}

// Orca names the window as it starts, and then the field that has the
// keys.
bool NamesTheField(const std::string &words)
{
    return words.starts_with(PriceField + " ");
}

// Orca names the window by its title, and as it starts with its role too.
bool NamesTheWindow(const std::string &words)
{
    return words == Title || words == Title + "." || words == Title + " frame" ||
           words == Title + " frame.";
}

TEST_P(GnomeShellScreenReaderTest, TheWindowIsNamedAsOrcaStarts)
{
    const std::optional<std::string> field = orca_->WaitToSay(NamesTheField, SpeechTimeout);
    ASSERT_TRUE(field) << "Orca did not name the field that has the keys";
    const std::vector<std::string> said = orca_->Said();
    const auto named = std::find(said.begin(), said.end(), *field);
    EXPECT_NE(std::find_if(said.begin(), named, NamesTheWindow), named)
        << "Orca did not name the window before the field";
}

// Orca's command for the title of the window, Insert with the keypad's
// Enter on its desktop layout. Orca 43 speaks the title of a frame alone,
// which the game's top level is to the accessibility tree.
TEST_P(GnomeShellScreenReaderTest, TheTitleCommandSpeaksTheWindowsTitle)
{
    ASSERT_TRUE(orca_->WaitToSay(NamesTheField, SpeechTimeout))
        << "Orca did not name the field that has the keys";
    const std::size_t before = orca_->Said().size();
    desktop_->Keys("Insert+KP_Enter");
    EXPECT_TRUE(orca_->WaitToSay(NamesTheWindow, SpeechTimeout, before))
        << "the title was not spoken";
}

INSTANTIATE_TEST_SUITE_P(GnomeShell, GnomeShellScreenReaderTest,
                         testing::Values(Desktop::GnomeShell),
                         [](const testing::TestParamInfo<Desktop> &) { return "GnomeShell"; });

} // namespace
