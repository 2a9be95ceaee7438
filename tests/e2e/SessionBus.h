#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

// A private D-Bus session bus for one test, in a runtime directory of its
// own, so that the screen reader's registry (AT-SPI), which the bus starts
// when the game first asks for it, belongs to the test alone. Both end, and
// the directory goes, when this object goes.
class SessionBus {
public:
    SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;
    ~SessionBus();

    const std::string &Address() const { return address_; }
    // XDG_RUNTIME_DIR of the test's programs: the bus's, a compositor's.
    const std::string &RuntimeDirectory() const { return runtimeDirectory_; }

    // The variables that put a program on this bus with its accessibility
    // on, as if a screen reader were running.
    std::vector<std::string> ClientVariables() const;
    // The variables that put a program on this bus as a player starts it:
    // its accessibility is on while a screen reader runs.
    std::vector<std::string> PlayerVariables() const;

private:
    std::string runtimeDirectory_;
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};
