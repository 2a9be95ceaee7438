#include "GameOnDesktop.h"

#include "Environment.h"
#include "PollUntil.h"
#include "RunTool.h"

#include <chrono>
#include <iostream>

using namespace AccessibleGame;

std::string NameOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Mutter:
        return "Mutter";
    case Desktop::GnomeShell:
        return "GNOME Shell";
    case Desktop::KWin:
        break;
    }
    return "KWin";
}

void PrintTo(Desktop desktop, std::ostream *out)
{
    *out << NameOf(desktop);
}

void GameOnDesktop::StartGame(double scale, const std::vector<std::string> &variables)
{
    bus_ = std::make_unique<SessionBus>();
    desktop_ = std::make_unique<DesktopCompositor>(GetParam(), *bus_, scale);
    game_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{MOROBIN_BINARY},
        WithVariables(WithVariables(desktop_->ClientEnvironment(), bus_->PlayerVariables()),
                      variables));
    // The accessibility bus starts at the game's first question, or runs
    // already on GNOME Shell, so the tree is read once before the focus is
    // moved.
    ASSERT_TRUE(Field(Tree([](const auto &now) { return Field(now).has_value(); })))
        << "the game never showed itself to the screen reader";
    ASSERT_TRUE(Field(FocusAccessible(*bus_, game_->Pid(), PriceField)));

    // Mutter makes the test's keyboard a device of its seat at its first
    // key, which it drops; a key alone of the modifiers is pressed until
    // the window has the keys, which changes nothing in the game. GNOME
    // Shell starts in its overview, which keeps the keys until Escape
    // leaves it, as a player leaves it for a game started from elsewhere;
    // Escape in the field changes nothing either.
    const std::string key = GetParam() == Desktop::GnomeShell ? "Escape" : "shift";
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    std::vector<Accessible> tree;
    do {
        desktop_->Keys(key);
        PollUntil(
            [&] {
                tree = ReadAccessibleTree(*bus_, game_->Pid());
                return FieldFocused(tree);
            },
            std::chrono::seconds(3));
    } while (!FieldFocused(tree) && std::chrono::steady_clock::now() < deadline);
    ASSERT_TRUE(FieldFocused(tree))
        << NameOf(GetParam()) << " never gave the game's window the keys";
}

void GameOnDesktop::TearDown()
{
    // The end of it: a Wayland protocol log is long.
    constexpr std::size_t Shown = 8000;
    if (HasFailure() && game_) {
        const std::string errors = game_->Errors();
        std::cerr << "The game wrote:\n"
                  << errors.substr(errors.size() > Shown ? errors.size() - Shown : 0) << '\n';
    }
}

std::vector<GameOnDesktop::Placed> GameOnDesktop::Places() const
{
    const ToolRun run =
        RunTool({MOROBIN_ACCESSIBLE_EXTENTS, std::to_string(game_->Pid())},
                WithVariables(desktop_->ClientEnvironment(), bus_->PlayerVariables()), Timeout);
    return ParsePlaces(run.output);
}

void GameOnDesktop::TypeOver(const std::string &text)
{
    desktop_->Keys("ctrl+a");
    desktop_->Type(text);
    ASSERT_TRUE(FieldHolds(Tree([&](const auto &now) { return FieldHolds(now, text); }), text))
        << "the field does not hold what was typed";
}
