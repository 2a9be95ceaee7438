// A repaint of a price field, as the caret's blink asks for twice a second
// while the field holds the focus, by how much the field holds: the game's
// field against QLineEdit, which it stands in for.

#include "ShowUntilPainted.h"

#include "toolkit/TEdit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>

namespace {

template <typename Field> void FieldRepaint(benchmark::State &state)
{
    Field field;
    field.resize(121, 28);
    field.setText(QString(state.range(0), u'9'));
    ShowUntilPainted(field);
    // The caret is drawn only in a field with the focus.
    field.activateWindow();
    const QDeadlineTimer deadline(20000);
    while (!field.hasFocus() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!field.hasFocus())
        state.SkipWithError("the field never had the focus");
    for (auto _ : state)
        field.repaint();
}
BENCHMARK(FieldRepaint<TEdit>)
    ->Arg(4)
    ->Arg(TEdit::WholeLayoutLength)
    ->Arg(TEdit::WholeLayoutLength + 1)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FieldRepaint<QLineEdit>)->Arg(4)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
