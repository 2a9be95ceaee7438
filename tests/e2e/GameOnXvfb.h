#pragma once

#include "ChildProcess.h"
#include "PollUntil.h"
#include "WindowManager.h"
#include "X11Window.h"
#include "XDisplaySession.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The real game binary on a private X server of its own, driven from outside
// as a player and a window manager would. Every test gets a fresh server and
// a fresh game; both are gone when the test ends, however it ends.
class GameOnXvfb : public testing::Test {
protected:
    // The display the game starts on.
    struct Display {
        // The test's X server gets one screen of that size.
        XvfbServer::ScreenSize screen = XvfbServer::LargeScreen;
        // QT_SCALE_FACTOR for the game, Qt's own setting for a screen's
        // density, as a player sets it; none when empty.
        std::string scaleFactor;
        // A window manager runs on it before the game starts: it frames the
        // window and takes part in the focus.
        bool windowManager = false;
    };

    GameOnXvfb() = default;
    explicit GameOnXvfb(Display display) : display_(std::move(display)) {}

    // The main window's title, by which the game's window is found.
    static constexpr const char *GameTitle = "모로빈";
    static constexpr std::chrono::seconds WindowTimeout{60};
    static constexpr std::chrono::seconds ExitTimeout{30};

    void SetUp() override;
    // Shows what the game wrote to its standard error when the test failed.
    void TearDown() override;

    // Starts the game with these command-line arguments, and these
    // environment variables besides the server's, started as given, and
    // returns its main window once it is mapped. Fails the test, and returns
    // nothing, when the game ends first or no window comes in time.
    std::optional<X11Window> StartGame(const std::vector<std::string> &arguments = {},
                                       const std::vector<std::string> &variables = {},
                                       const ChildProcess::Start &start = {});

    // Polls the window's image until the check passes (it returns true) or
    // the time is up; returns the last image, for the test's own assertions.
    template <typename Check>
    WindowImage CaptureWhen(const X11Window &window, Check check,
                            std::chrono::milliseconds timeout = WindowTimeout);

    // Polls the window's image until the window has painted itself (it shows
    // more than the few colours of a window not yet painted), whatever the
    // design holds, and returns it: a check of the design's pixels made on it
    // fails at once where they differ, not after a timeout.
    WindowImage CapturePainted(const X11Window &window);

    // The test's own X server: its ClientEnvironment() starts other clients
    // (the clipboard's, the window manager) on the game's display.
    XvfbServer &Server() { return *server_; }
    // The game started by StartGame.
    ChildProcess &Game() { return *game_; }

private:
    Display display_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<XDisplaySession> session_;
    std::unique_ptr<WindowManager> windowManager_;
    std::unique_ptr<ChildProcess> game_;
};

template <typename Check>
WindowImage GameOnXvfb::CaptureWhen(const X11Window &window, Check check,
                                    std::chrono::milliseconds timeout)
{
    WindowImage image = window.Capture();
    PollUntil(
        [&] {
            image = window.Capture();
            return check(image);
        },
        timeout);
    return image;
}
