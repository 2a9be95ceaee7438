// The speak button from the keyboard: Return, the keypad's Enter and Space
// press it while it holds the focus; Escape never does, and neither key
// reaches it from the speech field, since it is no default button.

#include "GameOnXvfb.h"
#include "Occurrences.h"
#include "Player.h"
#include "WindowDesign.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

using NamedCases::PrintTo;

enum class Focus { SpeechField, Button };

struct KeyCase {
    const char *name;
    Focus focus;
    // As Xlib names the key.
    const char *key;
    bool presses;
};

const KeyCase Keys[] = {
    {"ReturnOnTheButton", Focus::Button, "Return", true},
    {"KeypadEnterOnTheButton", Focus::Button, "KP_Enter", true},
    {"SpaceOnTheButton", Focus::Button, "space", true},
    {"EscapeOnTheButton", Focus::Button, "Escape", false},
    {"ReturnInTheSpeechField", Focus::SpeechField, "Return", false},
    {"KeypadEnterInTheSpeechField", Focus::SpeechField, "KP_Enter", false},
    {"EscapeInTheSpeechField", Focus::SpeechField, "Escape", false},
};

// A key, and whether a window manager runs: it takes part in the focus.
using KeyOnScreenCase = std::tuple<KeyCase, bool>;

class FocusedButtonTest : public GameOnXvfb, public testing::WithParamInterface<KeyOnScreenCase> {
protected:
    FocusedButtonTest()
        : GameOnXvfb({.screen = XvfbServer::LargeScreen,
                      .scaleFactor = {},
                      .windowManager = std::get<bool>(GetParam())})
    {}
};

TEST_P(FocusedButtonTest, PressesTheButtonOnlyWhereItHoldsTheFocus)
{
    const KeyCase &key = std::get<KeyCase>(GetParam());
    const WindowDesign::Rect field = WindowDesign::Game().Control("Edit5");
    const WindowDesign::Rect log = WindowDesign::Game().Control("Memo1");
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    Player player(Server(), *window);

    player.Click(field.CentreX(), field.CentreY());
    player.Type("remark");
    // The field's Tab goes to the button, the next control in tab order.
    if (key.focus == Focus::Button)
        player.Keys("Tab");
    player.Keys(key.key);
    // A key that pressed nothing is followed by Space on the button, which
    // does speak: once its remark is in the log, the key before it has been
    // handled too, and a press by that key would show as a second remark.
    if (!key.presses) {
        if (key.focus == Focus::SpeechField)
            player.Keys("Tab");
        player.Keys("space");
    }

    const std::string shown =
        player.CopyAllWhen(log.CentreX(), log.CentreY(), [](const std::string &text) {
            return text.find("\n나:remark\n") != std::string::npos;
        });
    EXPECT_EQ(Occurrences(shown, "\n나:remark\n"), 1u) << shown;
    EXPECT_EQ(Occurrences(shown, "\n나:\n"), 0u) << "a press spoke the emptied field: " << shown;
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusedButtonTest,
                         testing::Combine(testing::ValuesIn(Keys), testing::Bool()),
                         [](const testing::TestParamInfo<KeyOnScreenCase> &key) {
                             return std::string(std::get<KeyCase>(key.param).name) +
                                    (std::get<bool>(key.param) ? "UnderAWindowManager" : "");
                         });

} // namespace
