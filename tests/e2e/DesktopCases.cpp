// The cases of the game on GNOME's and KDE's desktops (Mutter, KWin), the
// same for both; each desktop's test file runs them on it.

#include "AccessibleGame.h"
#include "DisplayLossCheck.h"
#include "GameOnDesktop.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AccessibleGame;
using namespace std::chrono_literals;

// Customers come about every five seconds, and one in three buys.
constexpr auto SaleTimeout = 240s;

const std::vector<std::string> PriceFields = {"책 가격", "문구세트 가격", "USB지우개 가격",
                                              "뽑기 가격"};

// The income as its caption shows it ("수입:7000원"), if the tree has it.
std::optional<long long> Income(const std::vector<Accessible> &tree)
{
    const std::string prefix = "수입:";
    for (const Accessible &accessible : tree)
        for (const std::string *text : {&accessible.name, &accessible.text})
            if (text->starts_with(prefix) && text->ends_with("원"))
                return std::stoll(text->substr(prefix.size()));
    return std::nullopt;
}

std::optional<Accessible> Focused(const std::vector<Accessible> &tree)
{
    for (const Accessible &accessible : tree)
        if (accessible.focused)
            return accessible;
    return std::nullopt;
}

bool SameObject(const std::optional<Accessible> &one, const std::optional<Accessible> &other)
{
    return one.has_value() == other.has_value() &&
           (!one ||
            (one->role == other->role && one->name == other->name && one->depth == other->depth));
}

// The window as the game asks the compositor for it, in the Wayland
// protocol's log, and the keys that the desktop gave it; KWin says what it
// made of it. Mutter alone, without GNOME's shell, tells no client of its
// windows.
TEST_P(GameOnDesktop, WindowMapsWithItsTitleAndApplicationId)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(1, {"WAYLAND_DEBUG=client"}));
    if (GetParam() == Desktop::KWin) {
        const std::string expected = Title + "\tio.github.morobin.Morobin\ttrue";
        std::vector<std::string> windows;
        PollUntil(
            [&] {
                windows = desktop_->KWinWindows();
                return std::find(windows.begin(), windows.end(), expected) != windows.end();
            },
            Timeout);
        EXPECT_NE(std::find(windows.begin(), windows.end(), expected), windows.end())
            << "KWin has no active window titled " << Title << " of the game's app_id";
    }
    const std::string protocol = game_->Errors();
    EXPECT_NE(protocol.find(".set_title(\"모로빈\")"), std::string::npos);
    EXPECT_NE(protocol.find(".set_app_id(\"io.github.morobin.Morobin\")"), std::string::npos);
    EXPECT_NE(protocol.find(".enter("), std::string::npos) << "no surface was entered";
    // The application's windows are its children.
    bool titled = false;
    for (const Accessible &accessible : Tree([](const auto &) { return true; }))
        titled = titled || (accessible.depth == 1 && accessible.name == Title);
    EXPECT_TRUE(titled) << "no window titled " << Title;
}

// A price typed into each field is what a customer pays: nothing of the
// default prices adds up to a million won in a few sales.
TEST_P(GameOnDesktop, TypedPricesChangeTheCaptions)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const std::string price = "1000000";
    for (const std::string &name : PriceFields) {
        const auto field = [&](const std::vector<Accessible> &now) {
            return FindAccessible(now, "text", name);
        };
        ASSERT_TRUE(field(FocusAccessible(*bus_, game_->Pid(), name)));
        ASSERT_TRUE(field(Tree([&](const auto &now) { return field(now) && field(now)->focused; })))
            << name << " did not get the keys";
        desktop_->Keys("ctrl+a");
        desktop_->Type(price);
        const std::vector<Accessible> typed =
            Tree([&](const auto &now) { return field(now) && field(now)->text == price; });
        ASSERT_TRUE(field(typed) && field(typed)->text == price)
            << name << " did not take the keys";
    }
    std::vector<Accessible> tree;
    PollUntil(
        [&] {
            tree = ReadAccessibleTree(*bus_, game_->Pid());
            return Income(tree).value_or(0) >= 1000000;
        },
        SaleTimeout);
    ASSERT_TRUE(Income(tree)) << "no income caption";
    EXPECT_GE(*Income(tree), 1000000) << "no sale at the typed price";
}

// The report for 'abc' leaves the keys in the field; the player Tabs to
// its 확인, dismisses it with Return, and is back in the field.
TEST_P(GameOnDesktop, ReportLeavesTheFocusAndDismissingItGivesItBack)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    TypeOver("abc");
    std::vector<Accessible> tree = Tree([](const auto &now) { return Report(now).has_value(); });
    ASSERT_NO_FATAL_FAILURE(ExpectRefusalReport(tree, "abc"));
    desktop_->Type("def");
    tree = Tree([](const auto &now) { return FieldHolds(now, "abcdef"); });
    EXPECT_TRUE(FieldHolds(tree, "abcdef")) << "keys typed while the report is shown were lost";
    EXPECT_TRUE(FieldFocused(tree)) << "the report took the focus";

    const auto dismissFocused = [](const std::vector<Accessible> &now) {
        const std::optional<Accessible> button = FindAccessible(now, "push button", "확인");
        return button && button->focused;
    };
    bool reached = false;
    for (int tabs = 0; tabs < 30 && !reached; ++tabs) {
        const std::optional<Accessible> before = Focused(tree);
        desktop_->Keys("Tab");
        tree = Tree([&](const auto &now) { return !SameObject(Focused(now), before); });
        reached = dismissFocused(tree);
    }
    ASSERT_TRUE(reached) << "Tab never reaches the report's button";
    desktop_->Keys("Return");
    tree = Tree([](const auto &now) { return !Report(now) && FieldFocused(now); });
    EXPECT_FALSE(Report(tree)) << "Return left the report shown";
    EXPECT_TRUE(FieldFocused(tree)) << "the focus did not go back to the field the report quoted";
}

// On a screen at one and a half times the density, the window lies within
// the screen as its clients lay it out (the game narrows and shortens it
// where it must), and the report lies within the window, its message
// within it. A compositor places the window, so only its size is known.
TEST_P(GameOnDesktop, AtScaleOneAndAHalfTheWindowAndTheReportAreWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(1.5));
    TypeOver("abc");
    ASSERT_TRUE(Report(Tree([](const auto &now) { return Report(now).has_value(); })));

    const auto find = [](const std::vector<Placed> &places, const std::string &role,
                         const std::string &name) -> std::optional<Placed> {
        for (const Placed &placed : places)
            if (placed.role == role && placed.name == name && placed.width > 0 && placed.height > 0)
                return placed;
        return std::nullopt;
    };
    const auto window = [](const std::vector<Placed> &places) -> std::optional<Placed> {
        for (const Placed &placed : places)
            if (placed.depth == 1 && placed.name == Title && placed.width > 0)
                return placed;
        return std::nullopt;
    };
    std::vector<Placed> places;
    PollUntil(
        [&] {
            places = Places();
            return window(places) && find(places, "notification", Title) &&
                   find(places, "label", Refusal("abc"));
        },
        Timeout);
    const std::optional<Placed> shown = window(places);
    const std::optional<Placed> report = find(places, "notification", Title);
    const std::optional<Placed> message = find(places, "label", Refusal("abc"));
    ASSERT_TRUE(shown && report && message) << "the window, the report or its message has no place";
    const auto within = [](const Placed &inner, const Placed &outer) {
        return inner.x >= outer.x && inner.y >= outer.y &&
               inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    const DesktopCompositor::Size screen = desktop_->LogicalScreen();
    EXPECT_LE(shown->width, screen.width);
    EXPECT_LE(shown->height, screen.height);
    EXPECT_TRUE(within(*report, *shown)) << "the report reaches out of the window";
    EXPECT_TRUE(within(*message, *report)) << "the message reaches out of the report";
}

TEST_P(GameOnDesktop, KillingTheCompositorEndsTheGameWithItsOwnWords)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    desktop_->Kill();
    ExpectTheGameSaysTheDisplayWentAway(*game_, "WAYLAND_DISPLAY (" + desktop_->SocketName() + ")");
}

} // namespace
