#pragma once

#include "ChildProcess.h"

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Questions to one text of the game over AT-SPI, through a reader that
// stays connected: a question then costs the game's answer alone, not the
// start of a reader, and is timed as such.
class AccessibleAnswers {
public:
    // How long the game has to answer a question, which it does between
    // two events of its loop.
    static constexpr std::chrono::seconds AnswerTimeout{2};

    // Connects, in the environment of the game's session bus, to the
    // game's text with the accessible name; the game must have shown itself
    // on the bus.
    AccessibleAnswers(const std::vector<std::string> &environment, pid_t game,
                      const std::string &textName);
    AccessibleAnswers(const AccessibleAnswers &) = delete;
    AccessibleAnswers &operator=(const AccessibleAnswers &) = delete;
    ~AccessibleAnswers();

    // Nothing when the game answered a question within AnswerTimeout;
    // otherwise what became of it.
    std::optional<std::string> Unanswered();
    // Whether the text has the keyboard's focus now.
    bool HasFocus();

private:
    // Sends the question and returns the reader's line for it.
    std::string Reply(const std::string &question);

    int socket_ = -1;
    std::unique_ptr<ChildProcess> reader_;
};
