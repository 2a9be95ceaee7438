#pragma once

#include <string_view>

// The conversation as the shop sees it: a list of lines it can only add to.
// The shop never reads it back.
class ConversationLog {
public:
    virtual ~ConversationLog() = default;

    // Adds one whole line after everything the log holds.
    virtual void Append(std::string_view line) = 0;
};
