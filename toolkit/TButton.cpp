#include "toolkit/TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries the keypad modifier; any other modifier
    // makes it another key.
    const bool unmodified = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enterKey || !unmodified) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // One press per key press, as Space gives: a held key does not repeat it.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}
