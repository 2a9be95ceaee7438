// The report of a bad price on Wayland (Weston with Qt's wayland platform):
// a notice inside the game's window, so that no compositor can hand it the
// keys. Typing goes on into the field while it is shown; the player can
// reach it with Tab and dismiss it; a mended price closes it.

#include "AccessibleGame.h"
#include "ChildProcess.h"
#include "Environment.h"
#include "WestonCompositor.h"
#include "X11Window.h"
#include "XDisplaySession.h"
#include "XQueries.h"
#include "XTestInput.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace AccessibleGame;

class WaylandReportTest : public testing::Test {
protected:
    void SetUp() override
    {
        server_ = std::make_unique<XvfbServer>();
        bus_ = std::make_unique<SessionBus>();
        weston_ = std::make_unique<WestonCompositor>(*server_, bus_->RuntimeDirectory());
        session_ = std::make_unique<XDisplaySession>(server_->DisplayName());
        ASSERT_TRUE(PollUntil(
            [&] {
                return (output_ = session_->FindWindow(WestonCompositor::OutputTitle)).has_value();
            },
            Timeout))
            << "weston showed no output window";
        connection_ = std::make_unique<XConnection>(server_->DisplayName());
        input_ = std::make_unique<XTestInput>(connection_->Display());

        // The keys sent through XTEST go to weston's window, and from there
        // to the client that weston gives the keyboard to. Weston holds the
        // keyboard before the game maps, so that its shell hands the keys to
        // the game's new window as it activates it.
        GiveKeyboardFocus(server_->DisplayName(), output_->Id());
        ASSERT_TRUE(PollUntil(
            [&] { return KeyboardFocus(server_->DisplayName()) == output_->Id(); }, Timeout))
            << "weston's window does not get the keys";

        std::vector<std::string> variables = bus_->ClientVariables();
        for (const std::string &variable : weston_->ClientVariables())
            variables.push_back(variable);
        game_ =
            std::make_unique<ChildProcess>(std::vector<std::string>{MOROBIN_BINARY},
                                           WithVariables(server_->ClientEnvironment(), variables));
        ASSERT_TRUE(Field(Tree([](const auto &now) { return Field(now).has_value(); })))
            << "the game never showed itself to the screen reader";

        ASSERT_TRUE(Field(FocusAccessible(*bus_, game_->Pid(), PriceField)));
        const std::vector<Accessible> focused =
            Tree([](const auto &now) { return Field(now) && Field(now)->focused; });
        ASSERT_TRUE(Field(focused) && Field(focused)->focused)
            << "weston never gave the game's window the keys";
    }

    template <typename Check> std::vector<Accessible> Tree(Check check)
    {
        return TreeWhen(*bus_, game_->Pid(), check);
    }

    static bool FieldHolds(const std::vector<Accessible> &tree, const std::string &text)
    {
        return Field(tree) && Field(tree)->text == text;
    }

    // Types into the focused price field, in place of what it holds.
    void TypeOver(const std::string &text)
    {
        input_->Keys("ctrl+a");
        input_->Type(text);
        ASSERT_TRUE(FieldHolds(Tree([&](const auto &now) { return FieldHolds(now, text); }), text))
            << "the field does not hold what was typed";
    }

    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<WestonCompositor> weston_;
    std::unique_ptr<XDisplaySession> session_;
    std::optional<X11Window> output_;
    std::unique_ptr<XConnection> connection_;
    std::unique_ptr<XTestInput> input_;
    std::unique_ptr<ChildProcess> game_;
};

TEST_F(WaylandReportTest, NeverKeepsAKeyFromTheField)
{
    TypeOver("abc");
    std::vector<Accessible> tree = Tree([](const auto &now) { return Alert(now).has_value(); });
    ASSERT_NO_FATAL_FAILURE(ExpectRefusalAlert(tree, "abc"));

    input_->Type("def");
    tree = Tree([](const auto &now) { return FieldHolds(now, "abcdef"); });
    ASSERT_TRUE(Field(tree));
    EXPECT_EQ(Field(tree)->text, "abcdef") << "keys typed while the report is shown were lost";
    EXPECT_TRUE(Field(tree)->focused) << "the report took the focus";
    tree = Tree(
        [](const auto &now) { return Alert(now) && Alert(now)->description == Refusal("abcdef"); });
    EXPECT_EQ(Alert(tree).value_or(Accessible{}).description, Refusal("abcdef"));

    TypeOver("7000");
    tree = Tree([](const auto &now) { return !Alert(now) && FieldHolds(now, "7000"); });
    EXPECT_FALSE(Alert(tree)) << "a mended price left the report open";
    EXPECT_TRUE(FieldHolds(tree, "7000"));
}

struct DismissKey {
    const char *name;
    // As Xlib names the key (XStringToKeysym).
    const char *key;
};

void PrintTo(const DismissKey &key, std::ostream *out)
{
    *out << key.name;
}

class WaylandReportKeysTest : public WaylandReportTest,
                              public testing::WithParamInterface<DismissKey> {};

// A keyboard player moves to the notice's 확인 with Tab, as through any
// control of the window, and dismisses the notice from there.
TEST_P(WaylandReportKeysTest, DismissTheNoticeThePlayerTabbedTo)
{
    TypeOver("abc");
    ASSERT_TRUE(Alert(Tree([](const auto &now) { return Alert(now).has_value(); })));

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
    const std::vector<Accessible> tree = Tree([](const auto &now) { return !Alert(now); });
    EXPECT_FALSE(Alert(tree)) << GetParam().key << " left the notice shown";
    EXPECT_TRUE(FieldHolds(tree, "abc"));
}

INSTANTIATE_TEST_SUITE_P(Keys, WaylandReportKeysTest,
                         testing::Values(DismissKey{"Return", "Return"},
                                         DismissKey{"Escape", "Escape"}),
                         [](const testing::TestParamInfo<DismissKey> &key) {
                             return std::string(key.param.name);
                         });

} // namespace
