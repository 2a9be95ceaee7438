#include "DesktopCompositor.h"

#include "Environment.h"
#include "PollUntil.h"
#include "RunTool.h"
#include "SessionBus.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace {

constexpr std::chrono::seconds DesktopStartTimeout(60);
// GNOME Shell's start runs its whole script, seconds of a core.
constexpr std::chrono::seconds ShellStartTimeout(180);

// Ours, without the variables that would put a program on another display.
std::vector<std::string> OwnEnvironmentWithoutDisplay()
{
    std::vector<std::string> environment;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "WAYLAND_SOCKET" &&
            name != "QT_QPA_PLATFORM" && name != "LC_ALL" && name != "XDG_SESSION_TYPE")
            environment.push_back(entry);
    }
    return environment;
}

std::string ScaleText(double scale)
{
    std::string text = std::to_string(scale);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Mutter headless, alone or as GNOME Shell's compositor. GNOME Shell keeps
// its X display (Xwayland), where Orca 43 sets up its keyboard, as a
// desktop session has it.
std::vector<std::string> HeadlessCommand(Desktop desktop, const std::string &socket)
{
    std::vector<std::string> command{desktop == Desktop::GnomeShell ? "gnome-shell" : "mutter",
                                     "--headless", "--wayland"};
    if (desktop == Desktop::Mutter)
        command.emplace_back("--no-x11");
    command.insert(command.end(), {"--wayland-display", socket, "--virtual-monitor",
                                   std::to_string(DesktopCompositor::ScreenWidth) + "x" +
                                       std::to_string(DesktopCompositor::ScreenHeight)});
    return command;
}

// A system bus for GNOME Shell alone, where it finds none of the system's
// services it asks for (login, accounts, network) and does without them.
std::unique_ptr<BusDaemon> StartSystemBus(const std::filesystem::path &directory)
{
    const std::filesystem::path configuration = directory / "system-bus.conf";
    std::ofstream(configuration) << "<busconfig><type>system</type><listen>unix:path="
                                 << (directory / "system-bus").string()
                                 << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                    "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                                    "<allow own=\"*\"/>"
                                    "<allow user=\"*\"/></policy></busconfig>\n";
    return std::make_unique<BusDaemon>(
        std::vector<std::string>{"--config-file=" + configuration.string()},
        std::vector<std::string>{"PATH=/usr/bin:/bin"});
}

// Mutter's screen is scaled once it runs (mutter-scale), and a scale that
// is not a whole number needs an experimental feature, set here in the
// settings file of the test's own folder.
std::vector<std::string> MutterSettings(const std::filesystem::path &directory)
{
    const std::filesystem::path settings = directory / "config" / "glib-2.0" / "settings";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "keyfile")
        << "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n";
    return {"GSETTINGS_BACKEND=keyfile", "XDG_CONFIG_HOME=" + (directory / "config").string()};
}

DesktopCompositor::Size ScaleMutter(double scale, const std::vector<std::string> &environment)
{
    const ToolRun run =
        RunTool({MOROBIN_MUTTER_SCALE, std::to_string(scale)}, environment, DesktopStartTimeout);
    DesktopCompositor::Size size{};
    std::istringstream words(run.output);
    if (!run.Succeeded() || !(words >> size.width >> size.height))
        throw std::runtime_error("mutter's screen could not be scaled: " + run.Failure());
    return size;
}

// KWin's binary carries the file capability cap_sys_resource, so that it
// may raise its own limits; where the bounding set of capabilities lacks it
// (a container's, often), the kernel refuses to run the file at all
// ("Operation not permitted"). A copy has no capability, and KWin does
// without.
std::vector<std::string> KWinCommand(const std::string &socket, double scale,
                                     const std::filesystem::path &directory)
{
    const std::filesystem::path copy = directory / "kwin_wayland";
    std::filesystem::copy_file("/usr/bin/kwin_wayland", copy,
                               std::filesystem::copy_options::overwrite_existing);
    return {copy.string(),
            "--virtual",
            "--no-lockscreen",
            "--no-global-shortcuts",
            "--no-kactivities",
            "--socket",
            socket,
            "--width",
            std::to_string(DesktopCompositor::ScreenWidth),
            "--height",
            std::to_string(DesktopCompositor::ScreenHeight),
            "--scale",
            ScaleText(scale)};
}

} // namespace

DesktopCompositor::DesktopCompositor(Desktop desktop, const SessionBus &bus, double scale)
    : socketName_("wayland-morobin"), runtimeDirectory_(bus.RuntimeDirectory())
{
    const std::filesystem::path directory(runtimeDirectory_);
    // Its settings and files in the test's own folder; any client may
    // press keys in KWin, the tests' keyboard program among them.
    std::vector<std::string> own;
    std::vector<std::string> command;
    switch (desktop) {
    case Desktop::Mutter:
        own = MutterSettings(directory);
        command = HeadlessCommand(desktop, socketName_);
        break;
    case Desktop::GnomeShell:
        systemBus_ = StartSystemBus(directory);
        own = {"DBUS_SYSTEM_BUS_ADDRESS=" + systemBus_->Address()};
        command = HeadlessCommand(desktop, socketName_);
        break;
    case Desktop::KWin:
        own = {"GSETTINGS_BACKEND=memory", "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1"};
        command = KWinCommand(socketName_, scale, directory);
        break;
    }
    environment_ =
        WithVariables(OwnEnvironmentWithoutDisplay(), WithVariables(bus.DesktopVariables(), own));
    compositor_ = std::make_unique<ChildProcess>(command, environment_);
    bool ready = PollUntil(
        [&] {
            return std::filesystem::exists(directory / (socketName_ + ".lock")) &&
                   std::filesystem::exists(directory / socketName_);
        },
        DesktopStartTimeout);
    // GNOME Shell answers its clients only once its whole start has run,
    // which it then logs; before, it keeps them waiting.
    if (ready && desktop == Desktop::GnomeShell)
        ready = PollUntil(
            [&] {
                return compositor_->Errors().find("GNOME Shell started at") != std::string::npos;
            },
            ShellStartTimeout);
    if (!ready)
        throw std::runtime_error(
            compositor_->CommandLine() + " did not get ready (" +
            compositor_->WaitForExit(std::chrono::seconds(0)).value_or("still starting") + ")\n" +
            compositor_->Errors());

    if (desktop != Desktop::KWin && scale != 1)
        logicalScreen_ = ScaleMutter(scale, environment_);

    // A socket rather than a pipe: a keyboard program that has ended makes
    // the next keys fail with an error, not with a signal to the test.
    int keyPipe[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, keyPipe) != 0)
        throw std::runtime_error(std::string("socketpair: ") + std::strerror(errno));
    keyLines_ = keyPipe[1];
    const std::string program =
        desktop == Desktop::KWin ? MOROBIN_KWIN_FAKE_KEYBOARD : MOROBIN_MUTTER_KEYBOARD;
    try {
        keyboard_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{program, std::to_string(keyPipe[0])},
            WithVariables(environment_, {"WAYLAND_DISPLAY=" + socketName_}), keyPipe[0]);
    } catch (...) {
        close(keyPipe[0]);
        close(keyPipe[1]);
        throw;
    }
    close(keyPipe[0]);
}

DesktopCompositor::~DesktopCompositor()
{
    // The keyboard program ends once its lines do.
    if (keyLines_ >= 0)
        close(keyLines_);
    if (keyboard_)
        keyboard_->WaitForExit(std::chrono::seconds(5));
}

std::vector<std::string> DesktopCompositor::ClientEnvironment() const
{
    return WithVariables(OwnEnvironmentWithoutDisplay(),
                         {"WAYLAND_DISPLAY=" + socketName_, "XDG_RUNTIME_DIR=" + runtimeDirectory_,
                          "QT_QPA_PLATFORM=wayland", "LC_ALL=C.UTF-8"});
}

void DesktopCompositor::Keys(const std::string &keys)
{
    const std::string line = keys + "\n";
    if (send(keyLines_, line.data(), line.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(line.size()))
        throw std::runtime_error(
            "the keyboard program " + keyboard_->CommandLine() + " does not take keys: " +
            keyboard_->WaitForExit(std::chrono::seconds(0)).value_or("still running") + "\n" +
            keyboard_->Errors());
}

void DesktopCompositor::Type(const std::string &text)
{
    std::string keys;
    for (const char character : text)
        keys += std::string(keys.empty() ? "" : " ") + character;
    Keys(keys);
}

std::vector<std::string> DesktopCompositor::XWaylandVariables() const
{
    // Mutter says which display its clients get (it keeps another for its
    // own services), and keeps the display's authorisation in the runtime
    // directory.
    const std::string said = "Using public X11 display ";
    std::string display;
    std::string authority;
    const bool found = PollUntil(
        [&] {
            const std::string errors = compositor_->Errors();
            if (const std::size_t at = errors.find(said); at != std::string::npos) {
                const std::size_t start = at + said.size();
                display = errors.substr(start, errors.find_first_of(",\n", start) - start);
            }
            std::error_code error;
            for (const auto &entry : std::filesystem::directory_iterator(runtimeDirectory_, error))
                if (entry.path().filename().string().starts_with(".mutter-Xwaylandauth."))
                    authority = entry.path().string();
            return !display.empty() && !authority.empty();
        },
        DesktopStartTimeout);
    if (!found)
        throw std::runtime_error("GNOME Shell made no X display:\n" + compositor_->Errors());
    return {"DISPLAY=" + display, "XAUTHORITY=" + authority};
}

std::vector<std::string> DesktopCompositor::KWinWindows()
{
    const std::string marker = "morobin-window\t";
    const auto windows = [&] {
        std::vector<std::string> lines;
        const std::string errors = compositor_->Errors();
        for (std::size_t at = errors.find(marker); at != std::string::npos;
             at = errors.find(marker, at + 1)) {
            const std::size_t start = at + marker.size();
            lines.push_back(errors.substr(start, errors.find('\n', start) - start));
        }
        return lines;
    };
    const std::size_t before = windows().size();
    const ToolRun run = RunTool(
        {MOROBIN_KWIN_WINDOWS, (std::filesystem::path(runtimeDirectory_) / "windows.js").string()},
        environment_, DesktopStartTimeout);
    if (!run.Succeeded())
        throw std::runtime_error("KWin ran no script: " + run.Failure());
    std::vector<std::string> lines;
    PollUntil(
        [&] {
            lines = windows();
            return lines.size() > before;
        },
        std::chrono::seconds(10));
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    return lines;
}

void DesktopCompositor::Kill()
{
    kill(compositor_->Pid(), SIGKILL);
    compositor_->WaitForExit(std::chrono::seconds(30));
}
