#include "GameOnWeston.h"

#include "Environment.h"
#include "PollUntil.h"

using namespace AccessibleGame;

void GameOnWeston::SetUp()
{
    server_ = std::make_unique<XvfbServer>();
    bus_ = std::make_unique<SessionBus>();
    weston_ = std::make_unique<WestonCompositor>(*server_, bus_->RuntimeDirectory());
    session_ = std::make_unique<XDisplaySession>(server_->DisplayName());
    ASSERT_TRUE(PollUntil(
        [&] { return (output_ = session_->FindWindow(WestonCompositor::OutputTitle)).has_value(); },
        Timeout))
        << "weston showed no output window";
    connection_ = std::make_unique<XConnection>(server_->DisplayName());
    input_ = std::make_unique<XTestInput>(connection_->Display());

    // The keys sent through XTEST go to weston's window, and from there to
    // the client that weston gives the keyboard to. Weston holds the
    // keyboard before the game maps, so that its shell hands the keys to the
    // game's new window as it activates it.
    GiveKeyboardFocus(server_->DisplayName(), output_->Id());
    ASSERT_TRUE(
        PollUntil([&] { return KeyboardFocus(server_->DisplayName()) == output_->Id(); }, Timeout))
        << "weston's window does not get the keys";

    std::vector<std::string> variables = weston_->ClientVariables();
    if (screenReader_) {
        // Orca reads the accessibility bus; which display it is on does
        // not matter to it.
        orca_ = std::make_unique<OrcaScreenReader>(server_->ClientEnvironment(), *bus_);
        variables = WithVariables(variables, bus_->PlayerVariables());
    } else {
        variables = WithVariables(variables, bus_->ClientVariables());
    }
    game_ = std::make_unique<ChildProcess>(std::vector<std::string>{MOROBIN_BINARY},
                                           WithVariables(server_->ClientEnvironment(), variables));
    ASSERT_TRUE(Field(Tree([](const auto &now) { return Field(now).has_value(); })))
        << "the game never showed itself to the screen reader";

    ASSERT_TRUE(Field(FocusAccessible(*bus_, game_->Pid(), PriceField)));
    const std::vector<Accessible> focused =
        Tree([](const auto &now) { return Field(now) && Field(now)->focused; });
    ASSERT_TRUE(Field(focused) && Field(focused)->focused)
        << "weston never gave the game's window the keys";
}

void GameOnWeston::TypeOver(const std::string &text)
{
    input_->Keys("ctrl+a");
    input_->Type(text);
    ASSERT_TRUE(FieldHolds(Tree([&](const auto &now) { return FieldHolds(now, text); }), text))
        << "the field does not hold what was typed";
}
