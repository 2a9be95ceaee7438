#pragma once

#include <QClipboard>
#include <QDeadlineTimer>
#include <QLineEdit>

class QInputMethodEvent;

// A single-line edit whose caret does not blink while it holds a long text.
//
// QLineEdit measures and draws its whole text at every paint, and its
// caret's blink repaints it twice a second: with megabytes in the field
// that keeps a core busy for as long as the text stays. Past
// SteadyCaretLength characters the caret stands still instead, shown, so
// that a field at rest costs nothing whatever it holds. Everything else,
// its drawing included, is QLineEdit's own, at every length; only a key or
// a click in such a field costs what QLineEdit takes to lay out and draw
// its text again.
//
// A paste reads the clipboard once. A paste, drop or input that memory
// cannot hold is refused before the edit starts, and reported; an edit that fails part way all the
// same leaves the field's text, caret and selection as they were before it.
//
// A screen reader reads it through LineEditAccessible, which the toolkit's
// accessibility factory makes for it. The selection that the focus brings
// (Tab selects the whole text) and takes away (leaving clears it) is not
// told as a change of its own: QLineEdit tells of it before the focus
// moves, and Orca, which takes it for the player's, speaks the value twice
// on the way in and "Text unselected." on the way out. The focus's own
// announcement names the text and whether it is selected.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    // The longest text whose caret blinks: far beyond any price or remark
    // a player types, where a blink costs QLineEdit under two milliseconds.
    static constexpr qsizetype SteadyCaretLength = 10'000;

    // Whether the field holds the blink of its caret back while its text is
    // long; it cannot when a later Qt keeps the blink elsewhere.
    bool HoldsItsCaretBlink() const { return lineControl_ != nullptr; }

    // What an input method is composing: the field shows it at the caret
    // without holding it, and its own caret stands within it. QLineEdit
    // tells neither, so the field keeps them from the input method's
    // events; empty while nothing is composed.
    struct Composition {
        QString text;
        int caret = 0;
    };
    const Composition &Composing() const { return composing_; }
    // Makes what is being composed part of the text, as a click elsewhere
    // does with the platform's input method.
    void CommitComposition();

protected:
    bool event(QEvent *event) override;
    // Asks the platform's input method, which acts on the focused field, to
    // commit what it composes.
    virtual void AskTheInputMethodToCommit();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool HoldsTheBlink() const { return text().size() > SteadyCaretLength; }
    bool IsEchoOfTheCommit(const QEvent &event);
    void Paste(QClipboard::Mode mode);
    void TextChanged();
    void ShowTheCaret();
    void KeepTheComposition(const QInputMethodEvent &input);

    // QLineEdit's private editing object, which owns the caret's blink
    // timer; null if a later Qt has none by that name.
    QObject *lineControl_ = nullptr;
    bool heldTheBlink_ = false;
    Composition composing_;
    // What the platform's input method committed for CommitComposition, and
    // may commit once more within a moment.
    QString echo_;
    QDeadlineTimer echoDeadline_;
    static constexpr int EchoTime = 2000;
};
