// The report of a bad price on X11 under a real window manager, as a player
// and a screen reader meet it: a notification titled 모로빈 that quotes the
// message, opens beside the field without taking the keys, grows with its
// message, can be switched to and dismissed from the keyboard, and closes
// itself once the price is mended.

#include "AccessibleGame.h"
#include "AccessibleGameOnXvfb.h"
#include "Player.h"
#include "WindowDesign.h"
#include "XQueries.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

using namespace AccessibleGame;

class ReportTest : public AccessibleGameOnXvfb {
protected:
    // Replaces the price field's text with what the player types.
    void TypeOverThePrice(const std::string &text)
    {
        const WindowDesign::Rect field = WindowDesign::Game().Control("Edit2");
        player_->Click(field.CentreX(), field.CentreY());
        // The keys go where the focus is once the click has put it there.
        ASSERT_TRUE(Field(Tree([](const auto &now) { return Field(now) && Field(now)->focused; })))
            << "the click did not focus the field";
        player_->Keys("ctrl+a");
        player_->Type(text);
        ASSERT_TRUE(Field(Tree([&](const auto &now) {
            return Field(now) && Field(now)->text == text;
        }))) << "the field does not hold what was typed";
    }

    // The window that holds the keyboard, as the X server says.
    unsigned long KeyboardHolder() { return KeyboardFocus(Server().DisplayName()); }

    // The shown windows titled 모로빈 other than the main one.
    std::vector<unsigned long> Reports()
    {
        std::vector<unsigned long> reports;
        for (const unsigned long window : ShownWindowsTitled(Server().DisplayName(), Title))
            if (window != window_->Id())
                reports.push_back(window);
        return reports;
    }
};

TEST_F(ReportTest, IsANotificationNamedAfterTheGameThatLeavesTheKeysInTheField)
{
    TypeOverThePrice("abc");
    std::vector<Accessible> tree = Tree([](const auto &now) { return Report(now).has_value(); });
    ASSERT_NO_FATAL_FAILURE(ExpectRefusalReport(tree, "abc"));
    ASSERT_TRUE(PollUntil([&] { return Reports().size() == 1; }, Timeout))
        << "no report window titled " << Title;

    player_->Type("def");
    tree = Tree([](const auto &now) { return Field(now) && Field(now)->text == "abcdef"; });
    ASSERT_TRUE(Field(tree));
    EXPECT_EQ(Field(tree)->text, "abcdef") << "keys typed while the report is open were lost";
    EXPECT_TRUE(Field(tree)->focused);
    EXPECT_EQ(KeyboardHolder(), window_->Id()) << "the report took the keyboard";
    tree = Tree([](const auto &now) { return ReportQuotes(now, "abcdef"); });
    EXPECT_TRUE(ReportQuotes(tree, "abcdef"));

    player_->Keys("ctrl+a");
    player_->Type("7000");
    tree = Tree([](const auto &now) { return !Report(now); });
    EXPECT_FALSE(Report(tree)) << "a mended price left the report open";
    EXPECT_TRUE(PollUntil([&] { return Reports().empty(); }, Timeout));
}

// Whether the report stands in the middle of the game's window, frames
// and all, within a few pixels of rounding.
bool Centred(const std::string &display, unsigned long report, unsigned long game)
{
    const auto [reportX, reportY] = FrameCentre(display, report);
    const auto [gameX, gameY] = FrameCentre(display, game);
    return std::abs(reportX - gameX) <= 2 && std::abs(reportY - gameY) <= 2;
}

TEST_F(ReportTest, GrowsWithItsMessageAndStaysCentred)
{
    TypeOverThePrice("o");
    ASSERT_TRUE(PollUntil([&] { return Reports().size() == 1; }, Timeout));
    const int shortHeight = WindowSize(Server().DisplayName(), Reports().front()).second;
    EXPECT_TRUE(PollUntil(
        [&] { return Centred(Server().DisplayName(), Reports().front(), window_->Id()); }, Timeout))
        << "the report did not open over the middle of the game";

    player_->Type("ops, seven thousand");
    EXPECT_TRUE(PollUntil(
        [&] {
            const std::vector<unsigned long> reports = Reports();
            return reports.size() == 1 &&
                   WindowSize(Server().DisplayName(), reports.front()).second > shortHeight;
        },
        Timeout))
        << "the report kept its height of " << shortHeight << " for a longer message";
    EXPECT_TRUE(PollUntil(
        [&] {
            const std::vector<unsigned long> reports = Reports();
            return reports.size() == 1 &&
                   Centred(Server().DisplayName(), reports.front(), window_->Id());
        },
        Timeout))
        << "the grown report left the middle of the game";
    const std::vector<Accessible> tree =
        Tree([](const auto &now) { return ReportQuotes(now, "oops, seven thousand"); });
    EXPECT_TRUE(ReportQuotes(tree, "oops, seven thousand"));
}

struct DismissKey {
    const char *name;
    // As Xlib names the key (XStringToKeysym).
    const char *key;
};

class ReportKeysTest : public ReportTest, public testing::WithParamInterface<DismissKey> {};

// A keyboard player switches to the report on purpose (with the window
// switcher of the desktop: Alt+Tab under openbox), dismisses it, and is back
// in the field.
TEST_P(ReportKeysTest, DismissTheReportThePlayerSwitchedTo)
{
    TypeOverThePrice("abc");
    ASSERT_TRUE(PollUntil([&] { return Reports().size() == 1; }, Timeout));
    ASSERT_TRUE(PollUntil([&] { return KeyboardHolder() == window_->Id(); }, Timeout));
    // A window switcher asks for a window that the window manager has
    // taken in.
    ASSERT_TRUE(
        PollUntil([&] { return IsManaged(Server().DisplayName(), Reports().front()); }, Timeout));

    RequestActivation(Server().DisplayName(), Reports().front());
    ASSERT_TRUE(PollUntil([&] { return KeyboardHolder() == Reports().front(); }, Timeout))
        << "the report cannot be switched to";
    player_->Keys(GetParam().key);
    EXPECT_TRUE(PollUntil([&] { return Reports().empty(); }, Timeout))
        << GetParam().key << " left the report open";
    ASSERT_TRUE(PollUntil([&] { return KeyboardHolder() == window_->Id(); }, Timeout));

    player_->Type("x");
    const std::vector<Accessible> tree =
        Tree([](const auto &now) { return Field(now) && Field(now)->text == "abcx"; });
    EXPECT_EQ(Field(tree).value_or(Accessible{}).text, "abcx");
    EXPECT_FALSE(Report(tree)) << "the dismissed report came back";
}

INSTANTIATE_TEST_SUITE_P(Keys, ReportKeysTest,
                         testing::Values(DismissKey{"Return", "Return"},
                                         DismissKey{"KeypadEnter", "KP_Enter"},
                                         DismissKey{"Escape", "Escape"}),
                         NamedCases::CaseName);

} // namespace
