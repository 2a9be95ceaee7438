#include "DisplayFixtures.h"
#include "XvfbServer.h"

#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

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

class DisplayCheckTest : public testing::TestWithParam<DisplayCase> {
protected:
    DisplayCheckTest()
    {
        for (const std::string &name : DisplayVariables) {
            if (const char *value = std::getenv(name.c_str()))
                saved_.emplace_back(name, value);
            unsetenv(name.c_str());
        }
    }

    ~DisplayCheckTest() override
    {
        for (const std::string &name : DisplayVariables)
            unsetenv(name.c_str());
        for (const auto &[name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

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

    std::vector<std::pair<std::string, std::string>> saved_;
    std::unique_ptr<XvfbServer> xServer_;
    TemporaryFolder runtime_;
    std::optional<UnixSocketFile> up_;
    std::optional<UnixSocketFile> down_;
};

TEST_P(DisplayCheckTest, TellsWhetherQtCouldShowAWindow)
{
    for (const auto &[name, value] : GetParam().variables)
        setenv(name.c_str(), Resolve(value).c_str(), 1);
    EXPECT_EQ(CanOpenDisplay(), GetParam().canOpen);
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

} // namespace
