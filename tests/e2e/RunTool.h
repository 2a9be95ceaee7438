#pragma once

#include <chrono>
#include <string>
#include <vector>

// How a tool that ran to its end (or was stopped) went.
struct ToolRun {
    std::string commandLine;
    // "exit status 0", "killed by signal 9", or why it was stopped.
    std::string ending;
    std::string output;
    std::string errors;

    bool Succeeded() const { return ending == "exit status 0"; }
    // The command, how it ended and what it said, for a failure's message.
    std::string Failure() const;
};

// Runs a tool to its end, stopping it when it takes longer than the timeout,
// and keeps what it wrote. Throws only when it cannot be started.
ToolRun RunTool(const std::vector<std::string> &command,
                const std::vector<std::string> &environment, std::chrono::milliseconds timeout);
