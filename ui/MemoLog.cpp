#include "ui/MemoLog.h"

#include "toolkit/TMemo.h"

void MemoLog::Append(std::string_view line)
{
    memo_.AppendLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}
