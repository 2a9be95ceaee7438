#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A multi-line text box the player may edit freely, which wraps at its width
// (at word boundaries, and a word longer than a row anywhere, in time that
// grows with its length: LongWordLayout) and leaves Tab to move the focus.
// The program adds to it one whole line at a time, at the end, and never
// reads it back. A screen reader reads it through MemoAccessible, which the
// toolkit's accessibility factory makes for it.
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
    // looked at. No lines change nothing. Lines that the memory left cannot
    // hold are refused with std::bad_alloc before anything changes.
    void AppendLines(const QStringList &lines);

    // Where the block lies in the viewport, laid out. QPlainTextEdit
    // places its blocks from the first one shown, so a block further than
    // a few screens from it gets a place just beyond them, out of view.
    QRectF BlockBox(const QTextBlock &block) const;

protected:
    // A paste, drop or input that memory cannot hold is refused before the
    // edit starts, and reported: keys and input come to the memo, the mouse
    // and drops to its viewport; a paste is checked once its text is read.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // A paste, of the clipboard or of the primary selection, and a drop hand
    // the memo the data to insert; a paste's text is read from the
    // clipboard's owner here once, for the check of room and the insertion
    // both, where Qt would read it twice.
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype KeptLength() const;
};
