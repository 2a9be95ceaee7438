#pragma once

#include "shop/ConversationLog.h"

class TMemo;

// Lets the shop append to the conversation held by a memo, and has a screen
// reader speak each line as it comes; the texts turn from the shop's UTF-8
// into Qt's strings here, once.
class MemoLog : public ConversationLog {
public:
    explicit MemoLog(TMemo &memo) : memo_(memo) {}

    void Append(std::string_view line) override;

private:
    TMemo &memo_;
};
