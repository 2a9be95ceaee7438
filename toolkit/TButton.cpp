/*
 * Drops auto-repeated Return and Enter presses and leaves other keys to QPushButton.
 */
#include "toolkit/TButton.h"

#include <QKeyEvent>

void TButton::keyPressEvent(QKeyEvent *event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enterKey && event->isAutoRepeat()) {
        // An ignored key event would go on to the parent widget.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
