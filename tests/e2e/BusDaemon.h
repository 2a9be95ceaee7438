#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

// A D-Bus daemon for one test, started with the options that say which bus
// it is ("--session", "--config-file=..."), in that environment; returns
// once it listens. It ends when this object goes.
class BusDaemon {
public:
    BusDaemon(const std::vector<std::string> &options, const std::vector<std::string> &environment);
    BusDaemon(const BusDaemon &) = delete;
    BusDaemon &operator=(const BusDaemon &) = delete;
    ~BusDaemon();

    const std::string &Address() const { return address_; }

private:
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};
