#include "DisplayFixtures.h"
#include "XvfbServer.h"

#include "app/DisplayCheck.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The variables that decide where Qt shows its windows.
const std::vector<std::string> DisplayVariables{"DISPLAY",          "WAYLAND_DISPLAY",
                                                "WAYLAND_SOCKET",   "XDG_RUNTIME_DIR",
                                                "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};

// A value may name a server that the test provides: {live-x} a running
// X server, {dead-x} a display number nobody serves, {runtime} a runtime
// folder holding a listening socket wayland-up and an abandoned wayland-down.
struct DisplayCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> variables;
    bool canOpen;
};

std::ostream &operator<<(std::ostream &out, const DisplayCase &displayCase)
{
    return out << displayCase.name;
}

// Runs a test with none of those variables set but the ones it sets, and
// gives the caller's back afterwards.
class DisplayVariablesCleared : public testing::Test {
protected:
    DisplayVariablesCleared()
    {
        for (const std::string &name : DisplayVariables) {
            if (const char *value = std::getenv(name.c_str()))
                saved_.emplace_back(name, value);
            unsetenv(name.c_str());
        }
    }

    ~DisplayVariablesCleared() override
    {
        for (const std::string &name : DisplayVariables)
            unsetenv(name.c_str());
        for (const auto &[name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

class DisplayCheckTest : public DisplayVariablesCleared,
                         public testing::WithParamInterface<DisplayCase> {
protected:
    std::string Resolve(const std::string &value)
    {
        std::string resolved = value;
        Replace(resolved, "{live-x}", [this] {
            if (!xServer_)
                xServer_ = std::make_unique<XvfbServer>();
            return xServer_->DisplayName();
        });
        Replace(resolved, "{dead-x}", [] { return UnusedXDisplay(); });
        Replace(resolved, "{runtime}", [this] {
            if (!up_) {
                up_.emplace(runtime_.Path() + "/wayland-up", UnixSocketFile::State::Listening);
                down_.emplace(runtime_.Path() + "/wayland-down", UnixSocketFile::State::Abandoned);
            }
            return runtime_.Path();
        });
        return resolved;
    }

private:
    template <typename Make>
    static void Replace(std::string &text, const std::string &key, Make make)
    {
        if (const auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), make());
    }

    std::unique_ptr<XvfbServer> xServer_;
    TemporaryFolder runtime_;
    std::optional<UnixSocketFile> up_;
    std::optional<UnixSocketFile> down_;
};

TEST_P(DisplayCheckTest, TellsWhetherQtCouldShowAWindow)
{
    for (const auto &[name, value] : GetParam().variables)
        setenv(name.c_str(), Resolve(value).c_str(), 1);
    EXPECT_EQ(DisplayCheck().CanOpenDisplay(), GetParam().canOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    testing::Values(
        DisplayCase{"NothingSet", {}, false},
        DisplayCase{"RunningXServer", {{"DISPLAY", "{live-x}"}}, true},
        DisplayCase{"XServerGone", {{"DISPLAY", "{dead-x}"}}, false},
        DisplayCase{"DisplayThatNamesNoServer", {{"DISPLAY", "not-a-display"}}, false},
        DisplayCase{"WaylandCompositorListening",
                    {{"WAYLAND_DISPLAY", "wayland-up"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    true},
        DisplayCase{"WaylandCompositorByPath", {{"WAYLAND_DISPLAY", "{runtime}/wayland-up"}}, true},
        DisplayCase{"WaylandSocketLeftByADeadCompositor",
                    {{"WAYLAND_DISPLAY", "wayland-down"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    false},
        DisplayCase{"WaylandSocketMissing",
                    {{"WAYLAND_DISPLAY", "wayland-none"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    false},
        DisplayCase{"WaylandWithoutRuntimeFolder", {{"WAYLAND_DISPLAY", "wayland-up"}}, false},
        DisplayCase{"WaylandSessionWithoutItsDefaultSocket",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    false},
        DisplayCase{"WaylandPassedAsAnOpenConnection",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}},
                    true},
        DisplayCase{"X11ChosenWhereOnlyWaylandListens",
                    {{"QT_QPA_PLATFORM", "xcb"},
                     {"WAYLAND_DISPLAY", "wayland-up"},
                     {"XDG_RUNTIME_DIR", "{runtime}"}},
                    false},
        DisplayCase{"X11ChosenWithOptions",
                    {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", "{live-x}"}},
                    true},
        DisplayCase{"WaylandChosenFallingBackToX11",
                    {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", "{live-x}"}},
                    true},
        DisplayCase{"OffscreenNeedsNoServer", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        DisplayCase{"OffscreenAfterAnX11ThatIsGone",
                    {{"QT_QPA_PLATFORM", "xcb;offscreen"}, {"DISPLAY", "{dead-x}"}},
                    true}),
    [](const testing::TestParamInfo<DisplayCase> &test) { return test.param.name; });

// Where the game is an X server's only client (a bare server started for it,
// or the tests' own), the check's connection must not be the last to leave
// before Qt's arrives: the server would reset, and an Xvfb told to end at
// its reset shows it plainly.
TEST_F(DisplayVariablesCleared, CheckKeepsItsXConnectionUntilTheApplicationHasItsOwn)
{
    const XvfbServer server({640, 480}, {"-terminate"});
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    auto check = std::make_unique<DisplayCheck>();
    ASSERT_TRUE(check->CanOpenDisplay());

    xcb_connection_t *application = xcb_connect(nullptr, nullptr);
    check.reset();
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(application, xcb_get_input_focus(application), nullptr);
    EXPECT_EQ(xcb_connection_has_error(application), 0);
    EXPECT_NE(reply, nullptr) << "the server reset between the check and the application";
    std::free(reply);
    xcb_disconnect(application);
}

} // namespace
