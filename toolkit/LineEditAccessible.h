#pragma once

#include "toolkit/TextPieces.h"

#include <QAccessibleWidget>

class TEdit;

// What a screen reader learns of a one-line edit: its value, its caret and
// selection, its text piece by piece, and the edits it may make.
//
// Qt's own interface for a line edit asks QTextBoundaryFinder for the next
// boundary until it finds one that starts or ends a word, and the end of
// the text is none: asked for the word or sentence at the end, as Orca asks
// on Ctrl+Left, it never returns. It also reports each attribute run as
// empty, so that Orca speaks the value cut short. This one finds every
// piece from the offset outwards and stops at the text's ends; its one
// attribute run covers the whole text and names its language.
//
// A word runs from its start to the next word's, as AT-SPI's word starts
// do, so that a caret that moves on by word (Ctrl+Right stops at the next
// word's start) has passed over the word before it. Boxes are in the
// screen's pixels (ScreenPixels), the text's and the field's alike, and
// take the text being composed into account.
//
// The events a screen reader hears (caret moved, text inserted or removed,
// selection changed) are the line edit's own, whichever interface answers.
class LineEditAccessible : public QAccessibleWidget,
                           public PiecewiseText,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(TEdit *edit);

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
    // The character's box; at the end of the text, the caret's there.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    // A piece of the text by character (a grapheme), word or sentence, as
    // PieceHolding divides it; by line or paragraph, the whole text, which
    // is one of each. There is a character at the end of none.
    TextPiece Holding(int offset, QAccessible::TextBoundaryType boundary) const override;
    bool EmptyAtEnd(QAccessible::TextBoundaryType boundary) const override;
    QLocale Locale() const override;

private:
    TEdit *Edit() const;
    // The text as the field shows it: a password as stars, as Qt's own
    // interface gives it, so that a screen reader never speaks it.
    QString Shown() const;
};
