#include "ui/MemoLog.h"

#include "toolkit/TMemo.h"

#include <utility>

void MemoLog::Append(std::string_view line)
{
    lines_.append(QString::fromUtf8(line));
}

QStringList MemoLog::Flush()
{
    const QStringList lines = std::exchange(lines_, {});
    memo_.AppendLines(lines);
    return lines;
}
