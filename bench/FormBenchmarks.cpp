// The game's window: its creation to its first complete paint against a bare
// window's, a repaint, the work of one refresh, and a key typed into a
// price field.

#include "BaselineWindow.h"
#include "QuietForm.h"
#include "ShowUntilPainted.h"

#include "runtime/Exception.h"
#include "toolkit/TImage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstring>
#include <limits>
#include <vector>

namespace {

int PicturesDecoded(const TForm1 &form)
{
    int decoded = 0;
    for (const TImage *image : form.findChildren<TImage *>())
        decoded += image->JPEG()->DecodeCount();
    return decoded;
}

void FormFirstPaint(benchmark::State &state)
{
    int decoded = 0;
    for (auto _ : state) {
        const auto form = QuietForm();
        ShowUntilPainted(*form);
        decoded += PicturesDecoded(*form);
    }
    state.counters["decodes"] = benchmark::Counter(decoded, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FormFirstPaint)->Unit(benchmark::kMillisecond);

void BareWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        BaselineWindow window;
        ShowUntilPainted(window);
    }
}
BENCHMARK(BareWindowFirstPaint)->Unit(benchmark::kMillisecond);

// Every later paint scales the kept pictures again and decodes none. The
// canvas is repainted: the window itself is all covered by it, so Qt leaves
// the window out.
void FormRepaint(benchmark::State &state)
{
    const auto form = QuietForm();
    ShowUntilPainted(*form);
    const int decodedAtFirstPaint = PicturesDecoded(*form);
    for (auto _ : state)
        form->ClientCanvas->repaint();
    state.counters["decodes"] = benchmark::Counter(PicturesDecoded(*form) - decodedAtFirstPaint,
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(FormRepaint)->Unit(benchmark::kMicrosecond);

// One tick of Timer1 on the shown window with nothing changed since the last
// one: the work that the game adds to each of its hundred wake-ups a second.
void Timer1TimerPerTick(benchmark::State &state)
{
    const auto form = QuietForm();
    ShowUntilPainted(*form);
    form->Timer1Timer(form->Timer1);
    for (auto _ : state)
        form->Timer1Timer(form->Timer1);
}
BENCHMARK(Timer1TimerPerTick);

// The same with the caches emptied before each run, as the running game
// finds them when it wakes for a visit after a second in which other
// programs ran: what a refresh costs then is mostly the memory it touches.
void Timer1TimerPerTickColdCache(benchmark::State &state)
{
    const auto form = QuietForm();
    ShowUntilPainted(*form);
    form->Timer1Timer(form->Timer1);
    // Twice the size of the machine's last-level cache, and more.
    std::vector<char> elsewhere(64 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(elsewhere.data(), static_cast<int>(state.iterations()), elsewhere.size());
        benchmark::ClobberMemory();
        state.ResumeTiming();
        form->Timer1Timer(form->Timer1);
    }
}
BENCHMARK(Timer1TimerPerTickColdCache)->Iterations(400);

// The same with N nines in the stationery set's price field, which the tick
// refuses beyond ten of them, as the game's dispatch would: a field that
// holds megabytes costs the tick what a field of eleven digits does.
void Timer1TimerPerTickWithDigits(benchmark::State &state)
{
    const auto form = QuietForm();
    form->Edit2->setText(QString(state.range(0), u'9'));
    ShowUntilPainted(*form);
    for (auto _ : state) {
        try {
            form->Timer1Timer(form->Timer1);
        } catch (const Exception &) {
        }
    }
}
BENCHMARK(Timer1TimerPerTickWithDigits)->Arg(4)->Arg(11)->Arg(10 << 20);

// A price of N characters, leading zeros and a 5, which the refresh takes.
QString LongPrice(benchmark::State &state)
{
    return QString(state.range(0) - 1, u'0') + u'5';
}

void WaitForFocus(QWidget &field, benchmark::State &state)
{
    field.activateWindow();
    field.setFocus();
    const QDeadlineTimer deadline(20000);
    while (!field.hasFocus() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!field.hasFocus())
        state.SkipWithError("the field never had the focus");
}

// A digit typed at the end of the field and taken back, in turn, so that
// each key changes the text, and the field drawn.
void TypeAtTheEnd(QLineEdit &field, benchmark::State &state)
{
    field.end(false);
    int key = 0;
    for (auto _ : state) {
        const bool typing = ++key % 2 == 1;
        const Qt::Key pressed = typing ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = typing ? QStringLiteral("1") : QString();
        QKeyEvent press(QEvent::KeyPress, pressed, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, pressed, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&field, &press);
        QCoreApplication::sendEvent(&field, &release);
        field.repaint();
    }
}

// The stationery set's price field of the shown window, where each key runs
// the refresh too, against a plain QLineEdit of the field's size.
void PriceFieldTyping(benchmark::State &state)
{
    const auto form = QuietForm();
    form->Edit2->setText(LongPrice(state));
    ShowUntilPainted(*form);
    WaitForFocus(*form->Edit2, state);
    TypeAtTheEnd(*form->Edit2, state);
}
BENCHMARK(PriceFieldTyping)->Arg(4)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void LineEditTyping(benchmark::State &state)
{
    QLineEdit field;
    field.resize(121, 28);
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setText(LongPrice(state));
    ShowUntilPainted(field);
    WaitForFocus(field, state);
    TypeAtTheEnd(field, state);
}
BENCHMARK(LineEditTyping)->Arg(4)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace
