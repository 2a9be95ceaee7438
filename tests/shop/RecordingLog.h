#pragma once

#include "runtime/Exception.h"
#include "shop/ConversationLog.h"

#include <string>
#include <vector>

// A conversation log in memory. It can be told to fail at the n-th append
// (counting from 1), to show what a visit leaves behind when the log fails.
class RecordingLog : public ConversationLog {
public:
    void Append(std::string_view line) override
    {
        if (++appends == failAt)
            throw Exception("log full");
        lines.emplace_back(line);
    }

    std::vector<std::string> lines;
    int failAt = 0;

private:
    int appends = 0;
};
