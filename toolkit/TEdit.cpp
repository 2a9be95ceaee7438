#include "toolkit/TEdit.h"

#include "toolkit/EventBoundary.h"
#include "toolkit/InsertionRoom.h"
#include "toolkit/TApplication.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <exception>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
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

// An edit that would insert more text than memory can hold is refused here,
// before QLineEdit takes it: Qt's frames are built without the clean-ups
// that an exception needs on its way through them, so an edit must not fail
// inside them. The refusal is reported, and the field stays as it was.
//
// Should an edit fail all the same, QLineEdit has changed its text before
// it recorded the change for undo, a record per character: memory that runs
// out while it records a long paste leaves the text changed, though never
// shown or announced. The field then goes back to its text, caret and
// selection, which also lets the records go, and the failure is reported
// from here, without going further through Qt. The text kept shares the
// field's until an edit changes it, which then copies it once, as much as
// an edit of a long text moves anyway.
bool TEdit::event(QEvent *event)
{
    if (IsEchoOfTheCommit(*event))
        return true;
    const std::optional<QClipboard::Mode> pasted = PastedClipboard(*event);
    const QString before = text();
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = this->selectionLength();
    if (RefusedForWantOfRoom(*event, before.size() - selectionLength))
        return true;
    try {
        if (!pasted || isReadOnly()) {
            const bool handled = QLineEdit::event(event);
            if (event->type() == QEvent::InputMethod)
                KeepTheComposition(static_cast<const QInputMethodEvent &>(*event));
            return handled;
        }
        // The middle button lets the selection go, and pastes at the caret
        // that its press put where it was clicked.
        if (event->type() == QEvent::MouseButtonRelease)
            deselect();
        Paste(*pasted);
        event->accept();
        return true;
    } catch (...) {
        if (text() != before)
            setText(before);
        if (selectionLength > 0 && cursor == selectionStart)
            setSelection(selectionStart + selectionLength, -selectionLength);
        else if (selectionLength > 0)
            setSelection(selectionStart, selectionLength);
        else
            setCursorPosition(cursor);
        ReportUndoneEvent(std::current_exception(), UndoneBy(*event));
        return true;
    }
}

// The platform's input method is asked first, so that it ends its own
// composition as well. ibus then hands the composed text over at once, and
// once more a moment later, when its engine has been reset (ibus issue
// 1437); that second commit is dropped. Where the input method commits
// nothing (fcitx5 drops the composition; offscreen there is none), the
// field commits what it shows.
void TEdit::CommitComposition()
{
    const QString composed = composing_.text;
    if (composed.isEmpty())
        return;
    const QString before = text();
    if (hasFocus())
        AskTheInputMethodToCommit();
    if (text() != before) {
        echo_ = composed;
        echoDeadline_.setRemainingTime(EchoTime);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(composed);
    QCoreApplication::sendEvent(this, &commit);
}

void TEdit::AskTheInputMethodToCommit()
{
    QGuiApplication::inputMethod()->commit();
}

// The echo comes as the field's next input, after an empty composition; a
// key or any other input first means it is not coming.
bool TEdit::IsEchoOfTheCommit(const QEvent &event)
{
    if (echo_.isEmpty() ||
        (event.type() != QEvent::InputMethod && event.type() != QEvent::KeyPress))
        return false;
    const auto *input = event.type() == QEvent::InputMethod
                            ? static_cast<const QInputMethodEvent *>(&event)
                            : nullptr;
    if (input != nullptr && input->commitString().isEmpty() && input->preeditString().isEmpty() &&
        input->replacementLength() == 0)
        return false;
    const bool echo = input != nullptr && input->preeditString().isEmpty() &&
                      input->commitString() == echo_ && input->replacementLength() == 0 &&
                      !echoDeadline_.hasExpired();
    echo_.clear();
    return echo;
}

// As QLineEdit reads the event: the caret stands after the composed text
// unless the event places it.
void TEdit::KeepTheComposition(const QInputMethodEvent &input)
{
    composing_.text = input.preeditString();
    composing_.caret = static_cast<int>(composing_.text.size());
    for (const QInputMethodEvent::Attribute &attribute : input.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            composing_.caret = attribute.start;
    }
}

// QLineEdit's paste, but for its read of the clipboard, which is made once,
// for the check of room and the insertion both: QLineEdit would read it
// again, waiting for the clipboard's owner again, a silent one included.
// An insertion is an undo step of its own where it replaces a selection;
// at the bare caret it joins the letters typed just before it, which
// QLineEdit keeps apart by means of its own.
void TEdit::Paste(QClipboard::Mode mode)
{
    const std::optional<QString> pasted = PastedText(mode, text().size() - selectionLength());
    if (pasted && (!pasted->isEmpty() || hasSelectedText()))
        insert(*pasted);
    // QLineEdit shows its caret after any key or click it takes.
    ShowTheCaret();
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

// QLineEdit selects the whole text when the focus comes by Tab, Shift+Tab or
// a shortcut, and clears the selection when it leaves for anything but
// another window or a popup; here the same is done first, with the editing
// object's signals held, which are what tell a screen reader of a new
// selection. QLineEdit then finds it done. Its repaint of the whole field
// shows it.
void TEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        inputMask().isEmpty() && !hasSelectedText()) {
        const QSignalBlocker quiet(lineControl_);
        selectAll();
    }
    QLineEdit::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        hasSelectedText()) {
        const QSignalBlocker quiet(lineControl_);
        deselect();
    }
    QLineEdit::focusOutEvent(event);
}
