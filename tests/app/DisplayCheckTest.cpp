/*
 * Checks what DisplayCheck says about opening a window under many settings of the display
 * variables. The fixture clears those variables, each parameterised case sets its own with the
 * placeholders resolved by TestDisplays, and only then is a DisplayCheck made and asked for its
 * problem. A separate test holds the check's X connection alongside a second one to show that the
 * server outlives the handover. The variables belong to the whole process, so the fixture's
 * destructor gives them back.
 */
#include "DisplayFixtures.h"
#include "XvfbServer.h"

#include "app/DisplayCheck.h"

#include "NamedCases.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using NamedCases::PrintTo;

// The variables that decide where Qt shows its windows.
const std::vector<std::string> DisplayVariables{
    "DISPLAY",         "XAUTHORITY",       "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
    "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};

using Problem = DisplayCheck::Problem;

// A value may name a server that the test provides (TestDisplays).
struct DisplayCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> variables;
    // None also means that CanOpenDisplay() has to be true; with any other value it has to be
    // false.
    DisplayCheck::Problem problem;
};

// Runs a test with none of those variables set but the ones it sets, and
// gives the caller's back afterwards.
class DisplayVariablesCleared : public testing::Test {
protected:
    DisplayVariablesCleared()
    {
        for (const std::string &name : DisplayVariables) {
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // need not stay valid after it. A variable that was not set is not recorded, so it
            // ends up unset again.
            if (const char *value = std::getenv(name.c_str()))
                saved_.emplace_back(name, value);
            unsetenv(name.c_str());
        }
    }

    ~DisplayVariablesCleared() override
    {
        // Clears every variable first: one that the test set but the caller did not have is
        // missing from saved_ and would otherwise leak into the next test.
        for (const std::string &name : DisplayVariables)
            unsetenv(name.c_str());
        for (const auto &[name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

// The base class is constructed before the member and destroyed after it, so displays lives
// entirely within the time when the caller's variables are cleared.
class DisplayCheckTest : public DisplayVariablesCleared,
                         public testing::WithParamInterface<DisplayCase> {
protected:
    TestDisplays displays;
};

TEST_P(DisplayCheckTest, TellsWhetherQtCouldShowAWindow)
{
    // Has to come before the check is constructed. setenv copies its arguments, so the temporary
    // string from Resolve may go at once. "{runtime}/wayland-up" becomes the full path of that
    // socket, while a value without braces, such as "wayland-up", names it relative to
    // XDG_RUNTIME_DIR.
    for (const auto &[name, value] : GetParam().variables)
        setenv(name.c_str(), displays.Resolve(value).c_str(), 1);
    const DisplayCheck check;
    EXPECT_EQ(check.WhyNot(), GetParam().problem);
    EXPECT_EQ(check.CanOpenDisplay(), GetParam().problem == Problem::None);
}

// QT_QPA_PLATFORM can list several platforms separated by semicolons, and one that works is
// enough: "xcb;offscreen" with a dead X server still expects None. With "xcb" alone, a listening
// Wayland socket does not help. A socket that is missing or abandoned counts as NoDisplay, but one
// that accepts and then stays silent or sends junk counts as NotWayland.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    testing::Values(
        DisplayCase{"NothingSet", {}, Problem::NoDisplay},
        DisplayCase{"RunningXServer", {{"DISPLAY", "{live-x}"}}, Problem::None},
        DisplayCase{"XServerGone", {{"DISPLAY", "{dead-x}"}}, Problem::NoDisplay},
        DisplayCase{"DisplayThatNamesNoServer", {{"DISPLAY", "not-a-display"}}, Problem::NoDisplay},
        DisplayCase{"WaylandCompositorAnswering",
                    {{"WAYLAND_DISPLAY", "wayland-up"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::None},
        DisplayCase{"WaylandCompositorByPath",
                    {{"WAYLAND_DISPLAY", "{runtime}/wayland-up"}},
                    Problem::None},
        DisplayCase{"WaylandSocketLeftByADeadCompositor",
                    {{"WAYLAND_DISPLAY", "wayland-down"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NoDisplay},
        DisplayCase{"WaylandSocketMissing",
                    {{"WAYLAND_DISPLAY", "wayland-none"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NoDisplay},
        DisplayCase{"WaylandSocketThatNeverAnswers",
                    {{"WAYLAND_DISPLAY", "wayland-silent"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NotWayland},
        DisplayCase{"WaylandSocketAnsweringJunk",
                    {{"WAYLAND_DISPLAY", "wayland-junk"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NotWayland},
        DisplayCase{"WaylandChosenAnsweringJunk",
                    {{"QT_QPA_PLATFORM", "wayland"},
                     {"WAYLAND_DISPLAY", "wayland-junk"},
                     {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NotWayland},
        DisplayCase{"XServerRefusingTheAuthority",
                    {{"DISPLAY", "{strict-x}"}, {"XAUTHORITY", "{runtime}/none"}},
                    Problem::XAuthorizationRefused},
        DisplayCase{"XServerTakingItsAuthority",
                    {{"DISPLAY", "{strict-x}"}, {"XAUTHORITY", "{authority}"}},
                    Problem::None},
        DisplayCase{
            "WaylandWithoutRuntimeFolder", {{"WAYLAND_DISPLAY", "wayland-up"}}, Problem::NoDisplay},
        DisplayCase{"WaylandSessionWithoutItsDefaultSocket",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NoDisplay},
        DisplayCase{"WaylandPassedAsAnOpenConnection",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}},
                    Problem::None},
        DisplayCase{"X11ChosenWhereOnlyWaylandListens",
                    {{"QT_QPA_PLATFORM", "xcb"},
                     {"WAYLAND_DISPLAY", "wayland-up"},
                     {"XDG_RUNTIME_DIR", "{runtime}"}},
                    Problem::NoDisplay},
        DisplayCase{"X11ChosenWithOptions",
                    {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", "{live-x}"}},
                    Problem::None},
        DisplayCase{"WaylandChosenFallingBackToX11",
                    {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", "{live-x}"}},
                    Problem::None},
        DisplayCase{"OffscreenNeedsNoServer", {{"QT_QPA_PLATFORM", "offscreen"}}, Problem::None},
        DisplayCase{"OffscreenAfterAnX11ThatIsGone",
                    {{"QT_QPA_PLATFORM", "xcb;offscreen"}, {"DISPLAY", "{dead-x}"}},
                    Problem::None}),
    NamedCases::CaseName);

// Where the game is an X server's only client (a bare server started for it,
// or the tests' own), the check's connection must not be the last to leave
// before Qt's arrives: the server would reset, and an Xvfb told to end at
// its reset shows it plainly.
TEST_F(DisplayVariablesCleared, CheckKeepsItsXConnectionUntilTheApplicationHasItsOwn)
{
    // With -terminate the server exits once its last client has left. It is declared first, so it
    // is destroyed after the check.
    const XvfbServer server({640, 480}, {"-terminate"});
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    // Held by pointer so that the test can end the check's life at a chosen moment.
    auto check = std::make_unique<DisplayCheck>();
    ASSERT_TRUE(check->CanOpenDisplay());

    // Stands in for Qt's connection; a null name makes xcb read DISPLAY. It has to open before the
    // reset below, or the server would be without clients in between.
    xcb_connection_t *application = xcb_connect(nullptr, nullptr);
    check.reset();
    // A full round trip, since a connection that the server has dropped may show no error until it
    // is used. The reply is null if the connection broke.
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(application, xcb_get_input_focus(application), nullptr);
    EXPECT_EQ(xcb_connection_has_error(application), 0);
    EXPECT_NE(reply, nullptr) << "the server reset between the check and the application";
    // The caller owns an xcb reply and frees it with free(), which accepts null.
    std::free(reply);
    xcb_disconnect(application);
}

} // namespace
