#include "toolkit/EventBoundary.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdio>

const char *UndoneBy(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent &>(event).matches(QKeySequence::Paste))
            return "붙여넣기를";
        return "키 입력을";
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return "키 입력을";
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the primary selection on X11.
        if (static_cast<const QMouseEvent &>(event).button() == Qt::MiddleButton)
            return "붙여넣기를";
        return "마우스 입력을";
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return "끌어다 놓기를";
    case QEvent::InputMethod:
        return "글자 입력을";
    case QEvent::Paint:
    case QEvent::UpdateRequest:
        return "화면 그리기를";
    default:
        return "하던 일을";
    }
}

bool EventBoundary::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Whoever hears of the failure must not fail in turn: nothing is
        // left above this frame to catch it.
        try {
            if (Failed)
                Failed(std::current_exception(), UndoneBy(*event));
        } catch (...) {
            std::fputs("Unreported error while handling an event\n", stderr);
        }
        return true;
    }
}
