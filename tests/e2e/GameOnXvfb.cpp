/*
 * Puts the game on an X server of its own for each test and waits on what its window shows. SetUp
 * brings up the server, the session that looks for windows and, where the test's display asks for
 * one, a window manager; StartGame relies on all of these, so it comes after. It launches the game
 * and hands back its window, which the captures then read. When a test has failed, TearDown prints
 * what the game wrote to its standard error.
 */
#include "GameOnXvfb.h"

#include "Environment.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Each thread of the process with its state and the kernel function it
// waits in, as /proc shows them: for the message of a program that hangs.
std::string ThreadStates(pid_t pid)
{
    std::ostringstream states;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // With the error code, a process that is already gone gives an empty range here instead of an
    // exception.
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ...; the name may hold blanks and parentheses.
        const std::size_t close = line.rfind(')');
        std::ifstream wchan(task.path() / "wchan");
        std::string waitingIn;
        std::getline(wchan, waitingIn);
        // In "42 (a) b) S 1" the last parenthesis is at 8, so the state is the S at 10. A thread
        // that ended since the listing leaves the line empty and is skipped.
        if (close != std::string::npos && close + 2 < line.size())
            states << "\n  " << line.substr(0, close + 1) << ' ' << line[close + 2] << ' '
                   << waitingIn;
    }
    return states.str();
}

} // namespace

void GameOnXvfb::SetUp()
{
    server_ = std::make_unique<XvfbServer>(display_.screen);
    session_ = std::make_unique<XDisplaySession>(server_->DisplayName());
    if (display_.windowManager)
        windowManager_ = std::make_unique<WindowManager>(*server_, *session_);
}

std::optional<X11Window> GameOnXvfb::StartGame(const std::vector<std::string> &arguments,
                                               const std::vector<std::string> &variables,
                                               const ChildProcess::Start &start)
{
    std::vector<std::string> command{MOROBIN_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> gameVariables = variables;
    // Added after the caller's variables; WithVariables does not remove duplicates among these, so
    // a caller that also passes QT_SCALE_FACTOR puts it in the environment twice.
    if (!display_.scaleFactor.empty())
        gameVariables.push_back("QT_SCALE_FACTOR=" + display_.scaleFactor);
    game_ = std::make_unique<ChildProcess>(
        command, WithVariables(server_->ClientEnvironment(), gameVariables), start);

    std::optional<X11Window> window;
    std::optional<std::string> ending;
    PollUntil(
        [&] {
            // Both are asked in each round, so a game that ends early stops the wait at once.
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
    // These failures do not leave the function: the caller gets an empty optional and must test it
    // before use.
    if (!window && ending)
        ADD_FAILURE() << "no window titled " << GameTitle << " on " << server_->DisplayName()
                      << ": the game ended with " << *ending;
    else if (!window)
        ADD_FAILURE() << "no window titled " << GameTitle << " on " << server_->DisplayName()
                      << ": the game showed none in time; "
                      << (session_->HasWindow(GameTitle) ? "its window exists, unmapped"
                                                         : "it made no such window")
                      << ", and its threads are:" << ThreadStates(game_->Pid());
    return window;
}

WindowImage GameOnXvfb::CapturePainted(const X11Window &window)
{
    // A window still in one flat colour counts 1 and is captured again; five colours pass as
    // painted.
    WindowImage image = CaptureWhen(window, [](const WindowImage &shown) {
        return shown.ColoursIn(0, 0, shown.Width(), shown.Height()).size() > 4;
    });
    EXPECT_GT(image.ColoursIn(0, 0, image.Width(), image.Height()).size(), 4u)
        << "the window did not paint itself in time";
    return image;
}

void GameOnXvfb::TearDown()
{
    // No game exists if the test failed before StartGame made one.
    if (HasFailure() && game_) {
        const std::string errors = game_->Errors();
        if (!errors.empty())
            std::cerr << "The game's standard error:\n" << errors << "\n";
    }
}
