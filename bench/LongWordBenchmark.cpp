// The wrap of one long line in a memo as wide as the conversation log, by
// the line's length: a word of digits with no place to break, and words,
// laid out by QPlainTextEdit wrapping at word boundaries (Qt's default, which
// breaks a word longer than a row anywhere), by QPlainTextEdit breaking
// anywhere, and by the game's memo.

#include "toolkit/TMemo.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class Editor { WordBoundary, Anywhere, GameMemo };
enum class Words { Digits, Words };

// The conversation log's width in the design.
constexpr int LogWidth = 217;

QString LineOf(Words words, long length)
{
    const QString piece =
        words == Words::Digits ? QStringLiteral("0123456789") : QStringLiteral("말 word ");
    QString line;
    line.reserve(length + piece.size());
    while (line.size() < length)
        line += piece;
    line.truncate(length);
    return line;
}

std::unique_ptr<QPlainTextEdit> EditorOf(Editor editor)
{
    std::unique_ptr<QPlainTextEdit> edit =
        editor == Editor::GameMemo ? std::make_unique<TMemo>() : std::make_unique<QPlainTextEdit>();
    if (editor == Editor::Anywhere)
        edit->setWordWrapMode(QTextOption::WrapAnywhere);
    edit->resize(LogWidth, 617);
    edit->show();
    return edit;
}

// Each pass lays the line out afresh, as the memo does when the line comes
// and when its width changes.
void LongLine(benchmark::State &state, Editor editor, Words words)
{
    const auto edit = EditorOf(editor);
    edit->setPlainText(LineOf(words, state.range(0)));
    QAbstractTextDocumentLayout *layout = edit->document()->documentLayout();
    const QTextBlock line = edit->document()->firstBlock();
    for (auto _ : state) {
        edit->document()->markContentsDirty(0, edit->document()->characterCount());
        benchmark::DoNotOptimize(layout->blockBoundingRect(line).height());
    }
    state.counters["rows"] = line.layout()->lineCount();
}

// Qt's default takes more than a minute for a million digits, once.
BENCHMARK_CAPTURE(LongLine, digits_word_boundary, Editor::WordBoundary, Words::Digits)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, digits_word_boundary_mebibyte, Editor::WordBoundary, Words::Digits)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, digits_anywhere, Editor::Anywhere, Words::Digits)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, digits_game_memo, Editor::GameMemo, Words::Digits)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, words_word_boundary, Editor::WordBoundary, Words::Words)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, words_anywhere, Editor::Anywhere, Words::Words)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, words_game_memo, Editor::GameMemo, Words::Words)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace
