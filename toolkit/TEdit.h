#pragma once

#include <QLineEdit>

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
// A paste, drop or input that memory cannot hold is refused before the edit
// starts, and reported; an edit that fails part way all the same leaves the
// field's text, caret and selection as they were before it.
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

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool HoldsTheBlink() const { return text().size() > SteadyCaretLength; }
    void TextChanged();
    void ShowTheCaret();

    // QLineEdit's private editing object, which owns the caret's blink
    // timer; null if a later Qt has none by that name.
    QObject *lineControl_ = nullptr;
    bool heldTheBlink_ = false;
};
