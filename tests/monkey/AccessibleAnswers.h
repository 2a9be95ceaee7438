#pragma once

#include "ChildProcess.h"

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Questions to the game's objects over AT-SPI, each by its accessible name,
// through a reader that stays connected: a question then costs the game's
// answer alone, not the start of a reader, and is timed as such.
class AccessibleAnswers {
public:
    // How long the game has to answer a question, which it does between
    // two events of its loop.
    static constexpr std::chrono::seconds AnswerTimeout{2};

    // Connects, in the environment of the game's session bus, to the game,
    // which must have shown itself on the bus.
    AccessibleAnswers(const std::vector<std::string> &environment, pid_t game);
    AccessibleAnswers(const AccessibleAnswers &) = delete;
    AccessibleAnswers &operator=(const AccessibleAnswers &) = delete;
    ~AccessibleAnswers();

    // Nothing when the game told the text's length within AnswerTimeout;
    // otherwise what became of the question.
    std::optional<std::string> Unanswered(const std::string &text);
    // Whether the object has the keyboard's focus now.
    bool HasFocus(const std::string &object);
    // Gives the object the focus, as a screen reader can; throws when it
    // does not take it.
    void GiveFocus(const std::string &object);

private:
    // Sends the question about the object and returns the reader's line.
    std::string Reply(const std::string &question, const std::string &object);

    int socket_ = -1;
    std::unique_ptr<ChildProcess> reader_;
};
