#include "ui/MemoLog.h"

#include "toolkit/InsertionRoom.h"
#include "toolkit/TMemo.h"

#include <new>
#include <utility>

// A line that memory cannot hold is refused as it comes, where the step
// appends it: what the step does after an append (a remark's field
// emptied, a sale booked) then does not happen, as if the memo itself had
// refused it.
void MemoLog::Append(std::string_view line)
{
    QString text = QString::fromUtf8(line);
    if (!HasRoomForText(gathered_ + text.size()))
        throw std::bad_alloc();
    gathered_ += text.size();
    lines_.append(std::move(text));
}

QStringList MemoLog::Flush()
{
    gathered_ = 0;
    const QStringList lines = std::exchange(lines_, {});
    memo_.AppendLines(lines);
    return lines;
}
