#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a conversation log holds, when nobody but the game wrote in it: its
// three starting lines, then exchanges, each a customer's visit of five lines
// in their order or a remark of the player's, "나:" and what they said on one
// line, then the separator.
struct LogShape {
    int visits = 0;
    int remarks = 0;
    // The first line that breaks the shape, by its number from 1, and what
    // was expected there; nothing for a well-formed log.
    std::optional<std::string> fault;
};

// Reads the log's text as a copy of it gives it, its lines ended by "\n".
LogShape ShapeOfLog(std::string_view text);
