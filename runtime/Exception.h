#pragma once

#include <exception>
#include <string>

// The base class of every error the game raises. It carries the text that
// the player is shown when the error reaches a report.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string &Message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
