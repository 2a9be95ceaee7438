#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A multi-line text box the player may edit freely, which wraps at its width
// and leaves Tab to move the focus. The program adds to it one whole line at
// a time, at the end, and never reads it back.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    // Adds the lines after everything the memo holds, each on a line of its
    // own, leaves the caret at the end and scrolls the end into view; a line
    // break inside a text shows as a blank, so each text is one line. The
    // lines go in as one edit, which a screen reader hears of as one
    // insertion and one move of the caret, however many lines it brings. It
    // costs the same however long the memo is: nothing but its end is
    // looked at. No lines change nothing.
    void AppendLines(const QStringList &lines);

protected:
    // A paste, drop or input that memory cannot hold is refused before the
    // edit starts, and reported: keys and input come to the memo, the mouse
    // and drops to its viewport.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    qsizetype KeptLength() const;
};
