#include "toolkit/TScrollBox.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

// The place on the axis at which the view, of the given length and now at
// the given place, shows the control's span whole, moved the least. A
// control longer than the view fills it, showing the caret's span.
int Shown(int view, int length, int start, int end, int caretStart, int caretEnd)
{
    const auto least = [&](int from, int to) {
        if (from < view)
            return from;
        if (to > view + length)
            return to - length;
        return view;
    };
    if (end - start <= length)
        return least(start, end);
    return std::clamp(least(caretStart, caretEnd), start, end - length);
}

bool StandsBeside(const QRect &control, const QRect &label)
{
    const bool level = label.top() < control.bottom() && label.bottom() > control.top();
    const int gap = label.left() > control.right() ? label.left() - control.right()
                                                   : control.left() - label.right();
    return level && gap > 0 && gap <= TScrollBox::BesideDistance;
}

} // namespace

TScrollBox::TScrollBox(QWidget *parent) : QScrollArea(parent)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { FocusChanged(now); });
}

void TScrollBox::FocusChanged(QWidget *now)
{
    if (now != nullptr && widget() != nullptr && widget()->isAncestorOf(now))
        ShowControl(*now);
}

void TScrollBox::ShowControl(const QWidget &control)
{
    const QRect own(control.mapTo(widget(), QPoint(0, 0)), control.size());
    QRect wanted = own;
    if (const QWidget *parent = control.parentWidget()) {
        for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QRect place(label->mapTo(widget(), QPoint(0, 0)), label->size());
            if (label->isVisible() && StandsBeside(own, place))
                wanted |= place;
        }
    }
    const QSize view = viewport()->size();
    if (wanted.width() > view.width() || wanted.height() > view.height())
        wanted = own;
    const QRect caret =
        control.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(own.topLeft());
    horizontalScrollBar()->setValue(Shown(horizontalScrollBar()->value(), view.width(),
                                          wanted.left(), wanted.left() + wanted.width(),
                                          caret.left(), caret.left() + caret.width()));
    verticalScrollBar()->setValue(Shown(verticalScrollBar()->value(), view.height(), wanted.top(),
                                        wanted.top() + wanted.height(), caret.top(),
                                        caret.top() + caret.height()));
}

// Qt's scroll area would then show the caret with a margin around it, which
// would move a view that a larger control fills off that control.
bool TScrollBox::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}
