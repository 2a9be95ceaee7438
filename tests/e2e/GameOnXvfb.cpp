#include "GameOnXvfb.h"

#include "Environment.h"

#include <iostream>

void GameOnXvfb::SetUp()
{
    server_ = std::make_unique<XvfbServer>(display_.screen);
    session_ = std::make_unique<XDisplaySession>(server_->DisplayName());
    if (display_.windowManager)
        windowManager_ = std::make_unique<WindowManager>(*server_, *session_);
}

std::optional<X11Window> GameOnXvfb::StartGame(const std::vector<std::string> &arguments,
                                               const std::vector<std::string> &variables)
{
    std::vector<std::string> command{MOROBIN_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> gameVariables = variables;
    if (!display_.scaleFactor.empty())
        gameVariables.push_back("QT_SCALE_FACTOR=" + display_.scaleFactor);
    game_ = std::make_unique<ChildProcess>(
        command, WithVariables(server_->ClientEnvironment(), gameVariables));

    std::optional<X11Window> window;
    std::optional<std::string> ending;
    PollUntil(
        [&] {
            window = session_->FindWindow(GameTitle);
            ending = game_->WaitForExit(std::chrono::milliseconds(0));
            return window || ending;
        },
        WindowTimeout);
    // A window manager frames, places and focuses a new window a moment
    // after it maps; input sent before that lands where the window no longer
    // is, or goes to no window.
    if (window && windowManager_ &&
        !PollUntil([&] { return window->FrameExtents().top > 0 && window->HasInputFocus(); },
                   WindowTimeout))
        ADD_FAILURE() << "the window manager did not frame and focus the game's window";
    if (!window)
        ADD_FAILURE() << "no window titled " << GameTitle << " on " << server_->DisplayName()
                      << ": the game "
                      << (ending ? "ended with " + *ending : "showed none in time");
    return window;
}

WindowImage GameOnXvfb::CapturePainted(const X11Window &window)
{
    WindowImage image = CaptureWhen(window, [](const WindowImage &shown) {
        return shown.ColoursIn(0, 0, shown.Width(), shown.Height()).size() > 4;
    });
    EXPECT_GT(image.ColoursIn(0, 0, image.Width(), image.Height()).size(), 4u)
        << "the window did not paint itself in time";
    return image;
}

void GameOnXvfb::TearDown()
{
    if (HasFailure() && game_) {
        const std::string errors = game_->Errors();
        if (!errors.empty())
            std::cerr << "The game's standard error:\n" << errors << "\n";
    }
}
