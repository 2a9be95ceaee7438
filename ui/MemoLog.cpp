/*
 * Converts a line once, adds it to the memo, then announces it.
 */
#include "ui/MemoLog.h"

#include "toolkit/Announcer.h"
#include "toolkit/TMemo.h"

void MemoLog::Append(std::string_view line)
{
    const QString text = QString::fromUtf8(line);
    memo_.AppendLine(text);
    Announcer::Of(memo_).Say(text);
}
