#include "toolkit/TEdit.h"

#include "toolkit/NotificationRole.h"

#include <QKeyEvent>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    InstallToolkitAccessibility();
    for (QObject *child : children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            lineControl_ = child;
    }
    if (lineControl_ != nullptr)
        lineControl_->installEventFilter(this);
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

// The blink is held from the moment the text grows long. Whatever turns the
// caret on again while it is held (a key, the focus coming in) does so
// without the blink: only the moment it starts can find the caret off.
void TEdit::TextChanged()
{
    const bool holds = HoldsTheBlink();
    if (holds && !heldTheBlink_)
        ShowTheCaret();
    heldTheBlink_ = holds;
}

// QLineEdit shows its caret and starts its blink over whenever a key is
// let go, a lone Shift's too, which changes nothing else.
void TEdit::ShowTheCaret()
{
    QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QLineEdit::keyReleaseEvent(&shift);
}

// QLineEdit changes its text before it records the change for undo, a
// record per character: memory that runs out while it records a long paste
// leaves the text changed, though never shown or announced. The field goes
// back to what it held, which also lets the records go; the failure goes
// on to the application, which reports it. The text kept shares the
// field's until an edit changes it, which then copies it once, as much as
// an edit of a long text moves anyway.
bool TEdit::event(QEvent *event)
{
    const QString before = text();
    const int cursor = cursorPosition();
    try {
        return QLineEdit::event(event);
    } catch (...) {
        setText(before);
        setCursorPosition(cursor);
        throw;
    }
}

// The editing object's blink asks for the caret's place in the whole
// layout, which finds the text's direction by reading it up to its first
// letter (all of it, for digits), and has the whole text drawn again. The
// object has no other timer in a widget of normal echo that is not driven
// by a keypad.
bool TEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineControl_ && event->type() == QEvent::Timer && HoldsTheBlink())
        return true;
    return QLineEdit::eventFilter(watched, event);
}
