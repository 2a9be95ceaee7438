// An append to the conversation log of the shown window, with the scroll to
// the end, alone and with the repaint that follows, with a thousand to a
// million lines already in the log.

#include "QuietForm.h"
#include "ShowUntilPainted.h"

#include "ui/MemoLog.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A customer's visit, as the log receives it.
const std::array<QString, 5> VisitLines = {
    QStringLiteral("손님:저기요, 책를 사고 싶은데..."),
    QStringLiteral("나:아, 그거요? 10000원입니다."), QStringLiteral("손님:살게요!"),
    QStringLiteral("나:다른 손님은 언제 올까..."), QStringLiteral(" ")};

QString LogOf(long lines)
{
    QString text;
    text.reserve(lines * 20);
    for (long line = 0; line < lines; ++line) {
        text += VisitLines[static_cast<std::size_t>(line) % VisitLines.size()];
        text += QLatin1Char('\n');
    }
    return text;
}

// Painted: the next pass of the event loop repaints what the append changed,
// as it does in the game; scrolled: the append alone, scroll included, where
// any cost that grows with the log would show most.
void MemoAppend(benchmark::State &state, bool painted)
{
    const auto form = QuietForm();
    form->Memo1->setPlainText(LogOf(static_cast<long>(state.range(0))));
    ShowUntilPainted(*form);
    MemoLog conversation(*form->Memo1);
    // The first append scrolls from the top to the end; the game's log has
    // been at its end all along.
    conversation.Append(" ");
    conversation.Flush();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        conversation.Append("나:다른 손님은 언제 올까...");
        conversation.Flush();
        if (painted)
            QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(MemoAppend, scrolled, false)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MemoAppend, painted, true)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
