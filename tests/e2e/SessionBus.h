#pragma once

#include "BusDaemon.h"

#include <memory>
#include <string>
#include <vector>

// A private D-Bus session bus for one test, in a runtime directory of its
// own, so that the screen reader's registry (AT-SPI), which the bus starts
// when it is first asked for, belongs to the test alone. The programs that
// the bus starts (the accessibility bus, the settings service) have a home
// of their own in that directory, so that the desktop's settings start as
// a new user's and nothing a test sets reaches the developer's. All of it
// ends, and the directory goes, when this object goes.
class SessionBus {
public:
    SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;
    ~SessionBus();

    const std::string &Address() const { return daemon_->Address(); }
    // XDG_RUNTIME_DIR of the test's programs: the bus's, a compositor's.
    const std::string &RuntimeDirectory() const { return runtimeDirectory_; }
    // The home of the session's own programs, whose settings they share.
    const std::string &Home() const { return home_; }

    // The variables that put a program on this bus with its accessibility
    // on, as if a screen reader were running.
    std::vector<std::string> ClientVariables() const;
    // The variables that put a program on this bus as a player starts it:
    // its accessibility is on while a screen reader runs.
    std::vector<std::string> PlayerVariables() const;
    // The variables of a program of the desktop's own, which shares the
    // session's settings: its home, besides the bus.
    std::vector<std::string> DesktopVariables() const;

    // Starts the accessibility bus, as a desktop's own programs do before
    // any game starts (GNOME Shell, or any program of GTK).
    void StartAccessibilityBus() const;
    // Turns GNOME's setting for the screen reader on, as its Settings do,
    // and returns once the accessibility bus says that a screen reader is
    // on, where the bus follows the setting. A desktop then starts its
    // screen reader.
    void TurnOnScreenReaderSetting() const;

private:
    std::string runtimeDirectory_;
    std::string home_;
    std::unique_ptr<BusDaemon> daemon_;
};
