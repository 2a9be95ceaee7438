#pragma once

#include "shop/ConversationLog.h"

#include <QStringList>

class TMemo;

// Lets the shop append to the conversation held by a memo. The lines of one
// exchange (a customer's visit, a remark) are gathered as they come and go
// into the memo together when it ends, as one edit: a screen reader then
// hears of one insertion and one move of the caret for the whole exchange
// rather than for each line, and one that has fallen behind has that many
// fewer events to go through. The texts turn from the shop's UTF-8 into
// Qt's strings here, once.
class MemoLog : public ConversationLog {
public:
    explicit MemoLog(TMemo &memo) : memo_(memo) {}

    void Append(std::string_view line) override;

    // Puts the lines appended since the last time into the memo, and
    // returns them.
    QStringList Flush();

private:
    TMemo &memo_;
    QStringList lines_;
    // The characters of the lines gathered.
    qsizetype gathered_ = 0;
};
