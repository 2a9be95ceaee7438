// A price field by how much it holds, the game's field against QLineEdit,
// which it stands in for: a repaint, as the caret's blink asks for twice a
// second while the field holds the focus (up to the length where the
// game's caret stops blinking), and a click or a key that moves the caret,
// drawn.

#include "ShowUntilPainted.h"

#include "toolkit/TEdit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

#include <benchmark/benchmark.h>

namespace {

// A shown field of that many nines, with the focus: the caret is drawn only
// in a field that has it. The game's fields take a text of any length;
// QLineEdit's own bound would cut it at 32,767 characters.
template <typename Field> void ShowWithFocus(Field &field, benchmark::State &state)
{
    field.resize(121, 28);
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setText(QString(state.range(0), u'9'));
    ShowUntilPainted(field);
    field.activateWindow();
    const QDeadlineTimer deadline(20000);
    while (!field.hasFocus() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!field.hasFocus())
        state.SkipWithError("the field never had the focus");
}

template <typename Field> void FieldRepaint(benchmark::State &state)
{
    Field field;
    ShowWithFocus(field, state);
    for (auto _ : state)
        field.repaint();
}
BENCHMARK(FieldRepaint<TEdit>)
    ->Arg(4)
    ->Arg(TEdit::SteadyCaretLength)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FieldRepaint<QLineEdit>)
    ->Arg(4)
    ->Arg(TEdit::SteadyCaretLength)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMicrosecond);

// Clicks near either end of the line in turn, so that each moves the caret.
template <typename Field> void FieldClick(benchmark::State &state)
{
    Field field;
    ShowWithFocus(field, state);
    int click = 0;
    for (auto _ : state) {
        const QPointF at(++click % 2 == 0 ? 10 : 110, 14);
        QMouseEvent press(QEvent::MouseButtonPress, at, field.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, field.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &press);
        QCoreApplication::sendEvent(&field, &release);
        field.repaint();
    }
}
BENCHMARK(FieldClick<TEdit>)->Arg(4)->Arg(100000)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldClick<QLineEdit>)->Arg(4)->Arg(100000)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// Left and Right in turn, so that each moves the caret.
template <typename Field> void FieldKey(benchmark::State &state)
{
    Field field;
    ShowWithFocus(field, state);
    int key = 0;
    for (auto _ : state) {
        const Qt::Key pressed = ++key % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
        QKeyEvent press(QEvent::KeyPress, pressed, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &press);
        QCoreApplication::sendEvent(&field, &release);
        field.repaint();
    }
}
BENCHMARK(FieldKey<TEdit>)->Arg(4)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldKey<QLineEdit>)->Arg(4)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace
