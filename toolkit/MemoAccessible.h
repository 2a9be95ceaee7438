#pragma once

#include "toolkit/TextPieces.h"

#include <QAccessibleWidget>

class QTextBlock;
class QTextDocument;
class TMemo;

// What a screen reader learns of a memo: its text piece by piece, its caret
// and selection, where each character is shown, and the edits it may make.
//
// Qt's own interface for a QPlainTextEdit places every block at the top of
// the document, so that all the lines of the log report one height and the
// credits' lines two, and a screen reader's flat review reads them mixed.
// This one places each character from its block's place in the viewport,
// in the screen's pixels (ScreenPixels), and finds its pieces as a field
// does (TextPieces), each within its block: the text is the document's
// blocks with a line break after each but the last. A line is a line as
// shown, wrapped where the memo wraps it; the last line of a block holds
// its line break. Each question reads the block it is about, and a slice
// the blocks it spans, so that a long log costs no more to ask than a
// short one; only the value is the whole text.
//
// The events a screen reader hears (text inserted or removed, caret moved)
// are the memo's own, whichever interface answers.
class MemoAccessible : public QAccessibleWidget,
                       public PiecewiseText,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(TMemo *memo);

    QRect rect() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // The character's box; for a line break and at the end, the caret's
    // there, as wide as the memo's caret and as high as its line.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    // Scrolls the memo so that the line of the start is the first shown,
    // when it is not in view; the caret stays where it is.
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    // By character, word or sentence as a field divides its text, within a
    // block; by line as shown; by paragraph, a block; with no boundary,
    // the whole text. At the end of a text that ends with a line break,
    // the line and the paragraph there are empty.
    TextPiece Holding(int offset, QAccessible::TextBoundaryType boundary) const override;
    bool EmptyAtEnd(QAccessible::TextBoundaryType boundary) const override;
    QLocale Locale() const override;

private:
    TMemo *Memo() const;
    QTextDocument *Document() const;
    // The character's box in the viewport.
    QRectF BoxInViewport(int offset) const;
    // The number of the line shown that holds the offset, from the top of
    // the text, as the memo's scroll bar counts its lines.
    int LineNumberOf(int offset) const;
};
