#include "RunTool.h"

#include "ChildProcess.h"

#include <optional>

std::string ToolRun::Failure() const
{
    return commandLine + ": " + ending + (errors.empty() ? "" : ", saying: " + errors);
}

ToolRun RunTool(const std::vector<std::string> &command,
                const std::vector<std::string> &environment, std::chrono::milliseconds timeout)
{
    ChildProcess tool(command, environment);
    const std::optional<std::string> ending = tool.WaitForExit(timeout);
    // The destructor stops a tool that still runs; what it wrote until then
    // is read first.
    return {
        tool.CommandLine(),
        ending.value_or("still running after " + std::to_string(timeout.count()) + " ms, stopped"),
        tool.Output(), tool.Errors()};
}
