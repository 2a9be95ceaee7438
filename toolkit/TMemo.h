#pragma once

#include <QPlainTextEdit>

// A multi-line text box the player may edit freely, which wraps at its width
// and leaves Tab to move the focus. The program adds to it one whole line at
// a time, at the end, and never reads it back.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    // Adds the line after everything the memo holds, on a line of its own,
    // leaves the caret at the end and scrolls the end into view; a line
    // break inside the text shows as a blank, so the text is one line. It
    // costs the same however long the memo is: nothing but its end is
    // looked at.
    void AppendLine(const QString &line);

protected:
    // A paste, drop or input that memory cannot hold is refused before the
    // edit starts, and reported: keys and input come to the memo, the mouse
    // and drops to its viewport.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // Qt 6.4 takes the first of the data's formats without looking whether
    // there is one, and a paste from a clipboard that nobody owns (or whose
    // owner offers nothing) crashed: such a paste adds nothing.
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype KeptLength() const;
};
