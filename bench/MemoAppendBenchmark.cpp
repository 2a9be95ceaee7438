// An append to the conversation log of the shown window, with the scroll to
// the end, alone and with the repaint that follows, with a thousand to a
// million lines already in the log; and the questions a screen reader asks
// of the log after a line comes, which must not grow with it.

#include "QuietForm.h"
#include "ShowUntilPainted.h"

#include "ui/MemoLog.h"

#include <QAccessible>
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

// What Orca asks when the caret comes to the end: the line there and the
// one before, and where the caret and the last line's characters are, as
// flat review and a magnifier ask.
void MemoQuestions(benchmark::State &state)
{
    const auto form = QuietForm();
    form->Memo1->setPlainText(LogOf(static_cast<long>(state.range(0))));
    ShowUntilPainted(*form);
    MemoLog(*form->Memo1).Append("나:다른 손님은 언제 올까...");
    QCoreApplication::processEvents();
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(form->Memo1)->textInterface();
    for (auto _ : state) {
        const int end = text->characterCount();
        int start = 0;
        int lineEnd = 0;
        text->textAtOffset(end, QAccessible::LineBoundary, &start, &lineEnd);
        text->textBeforeOffset(end, QAccessible::LineBoundary, &start, &lineEnd);
        QRect boxes = text->characterRect(end);
        for (int offset = start; offset < lineEnd; ++offset)
            boxes |= text->characterRect(offset);
        benchmark::DoNotOptimize(boxes);
    }
}
BENCHMARK(MemoQuestions)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
