/*
 * Sets up a throwaway desktop session: a temporary directory with a home inside it, and a D-Bus
 * daemon whose environment points there. The three lists of variables build on one another, from
 * the bus address and runtime directory up to the home, and decide how closely a program joins the
 * session. The accessibility calls run command-line tools with the fullest list, so they reach
 * this bus and these settings. The destructor stops the daemon before it clears the directory.
 */
#include "SessionBus.h"

#include "PollUntil.h"
#include "RunTool.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds StartTimeout(60);

// An unset variable gives "NAME=" with an empty value, since a null pointer cannot be made into a
// string.
std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return std::string(name) + "=" + (value ? value : "");
}

// Runs a tool of the desktop's on the bus to its end; it must succeed.
std::string Run(const std::vector<std::string> &command, std::vector<std::string> environment)
{
    // The list is a copy, so the caller's stays without PATH and can be passed again.
    environment.push_back(Variable("PATH"));
    const ToolRun run = RunTool(command, environment, StartTimeout);
    if (!run.Succeeded())
        throw std::runtime_error(run.Failure());
    return run.output;
}

} // namespace

SessionBus::SessionBus()
{
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array and not a
    // pointer to a literal.
    char directory[] = "/tmp/morobin-session-XXXXXX";
    if (!mkdtemp(directory))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    runtimeDirectory_ = directory;
    home_ = runtimeDirectory_ + "/home";
    std::filesystem::create_directories(home_);
    daemon_ = std::make_unique<BusDaemon>(
        std::vector<std::string>{"--session"},
        std::vector<std::string>{Variable("PATH"), "HOME=" + home_,
                                 "XDG_CONFIG_HOME=" + home_ + "/.config",
                                 "XDG_RUNTIME_DIR=" + runtimeDirectory_});
}

SessionBus::~SessionBus()
{
    // The accessibility bus and registry end with the session bus, and may
    // still write into the directory as they go.
    daemon_.reset();
    // A file written during a removal can make it fail, so it is repeated until the directory is
    // gone or five seconds pass. The error_code overloads report failure without throwing, as a
    // destructor must not throw.
    PollUntil(
        [&] {
            std::error_code error;
            std::filesystem::remove_all(runtimeDirectory_, error);
            return !std::filesystem::exists(runtimeDirectory_, error);
        },
        std::chrono::seconds(5));
}

std::vector<std::string> SessionBus::ClientVariables() const
{
    std::vector<std::string> variables = PlayerVariables();
    variables.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    return variables;
}

std::vector<std::string> SessionBus::PlayerVariables() const
{
    return {"DBUS_SESSION_BUS_ADDRESS=" + Address(), "XDG_RUNTIME_DIR=" + runtimeDirectory_};
}

std::vector<std::string> SessionBus::DesktopVariables() const
{
    std::vector<std::string> variables = PlayerVariables();
    variables.push_back("HOME=" + home_);
    variables.push_back("XDG_CONFIG_HOME=" + home_ + "/.config");
    return variables;
}

void SessionBus::StartAccessibilityBus() const
{
    // The call itself makes the session bus start the service that owns the name. With
    // --print-reply the tool waits for the answer, which is not used.
    Run({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"},
        DesktopVariables());
}

void SessionBus::TurnOnScreenReaderSetting() const
{
    const std::vector<std::string> environment = DesktopVariables();
    Run({"gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled",
         "true"},
        environment);
    // From at-spi2-core 2.61 the bus takes a screen reader to be on once one
    // listens for events, and follows the setting no longer: it then has no
    // property to wait for.
    const std::string status =
        Run({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.GetAll", "string:org.a11y.Status"},
            environment);
    if (status.find("\"ScreenReaderEnabled\"") == std::string::npos)
        return;
    // A failed call throws out of the wait at once; only an answer other than true is asked for
    // again.
    const auto screenReaderOn = [&] {
        return Run({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                    "string:org.a11y.Status", "string:ScreenReaderEnabled"},
                   environment)
                   .find("boolean true") != std::string::npos;
    };
    if (!PollUntil(screenReaderOn, StartTimeout))
        throw std::runtime_error("the accessibility bus does not say that a screen reader is on");
}
