// The report of a bad price on Wayland (Weston with Qt's wayland platform):
// a notice inside the game's window, so that no compositor can hand it the
// keys. Typing goes on into the field while it is shown; the player can
// reach it with Tab and dismiss it; a mended price closes it.

#include "AccessibleGame.h"
#include "GameOnWeston.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using NamedCases::PrintTo;

using namespace AccessibleGame;

using WaylandReportTest = GameOnWeston;

TEST_F(WaylandReportTest, NeverKeepsAKeyFromTheField)
{
    TypeOver("abc");
    std::vector<Accessible> tree = Tree([](const auto &now) { return Report(now).has_value(); });
    ASSERT_NO_FATAL_FAILURE(ExpectRefusalReport(tree, "abc"));

    input_->Type("def");
    tree = Tree([](const auto &now) { return FieldHolds(now, "abcdef"); });
    ASSERT_TRUE(Field(tree));
    EXPECT_EQ(Field(tree)->text, "abcdef") << "keys typed while the report is shown were lost";
    EXPECT_TRUE(Field(tree)->focused) << "the report took the focus";
    tree = Tree([](const auto &now) { return ReportQuotes(now, "abcdef"); });
    EXPECT_TRUE(ReportQuotes(tree, "abcdef"));

    TypeOver("7000");
    tree = Tree([](const auto &now) { return !Report(now) && FieldHolds(now, "7000"); });
    EXPECT_FALSE(Report(tree)) << "a mended price left the report open";
    EXPECT_TRUE(FieldHolds(tree, "7000"));
}

struct DismissKey {
    const char *name;
    // As Xlib names the key (XStringToKeysym).
    const char *key;
};

class WaylandReportKeysTest : public WaylandReportTest,
                              public testing::WithParamInterface<DismissKey> {};

// A keyboard player moves to the notice's 확인 with Tab, as through any
// control of the window, and dismisses the notice from there; the keys go
// back to the field.
TEST_P(WaylandReportKeysTest, DismissTheNoticeThePlayerTabbedTo)
{
    TypeOver("abc");
    ASSERT_TRUE(Report(Tree([](const auto &now) { return Report(now).has_value(); })));

    const auto dismissFocused = [](const std::vector<Accessible> &now) {
        const std::optional<Accessible> button = FindAccessible(now, "push button", "확인");
        return button && button->focused;
    };
    bool reached = false;
    for (int tabs = 0; tabs < 30 && !reached; ++tabs) {
        input_->Keys("Tab");
        reached = dismissFocused(ReadAccessibleTree(*bus_, game_->Pid()));
    }
    ASSERT_TRUE(reached) << "Tab never reaches the notice's button";
    input_->Keys(GetParam().key);
    const std::vector<Accessible> tree =
        Tree([](const auto &now) { return !Report(now) && Field(now) && Field(now)->focused; });
    EXPECT_FALSE(Report(tree)) << GetParam().key << " left the notice shown";
    EXPECT_TRUE(FieldHolds(tree, "abc"));
    EXPECT_TRUE(Field(tree) && Field(tree)->focused)
        << "the focus did not go back to the field the report quoted";
}

INSTANTIATE_TEST_SUITE_P(Keys, WaylandReportKeysTest,
                         testing::Values(DismissKey{"Return", "Return"},
                                         DismissKey{"Escape", "Escape"}),
                         NamedCases::CaseName);

} // namespace
