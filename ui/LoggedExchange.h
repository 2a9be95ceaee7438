#pragma once

#include "ui/ExchangeWords.h"
#include "ui/HeardConversation.h"
#include "ui/MemoLog.h"

#include <QStringList>

class TMemo;

// Runs one exchange of the conversation, the step, on the log that the memo
// holds: its lines go into the memo and are heard, in the words made of
// them, once it ends. An exchange that fails part way is heard as far as it
// went, its lines in the memo, before its error goes on.
template <typename Step, typename Words>
void LoggedExchange(TMemo &memo, HeardConversation &heard, Step step, Words words)
{
    MemoLog log(memo);
    try {
        step(log);
    } catch (...) {
        heard.Heard(LinesHeard(log.Flush()));
        throw;
    }
    heard.Heard(words(log.Flush()));
}
