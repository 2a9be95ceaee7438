#pragma once

#include <QAccessibleWidget>

class QLineEdit;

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
// The events a screen reader hears (caret moved, text inserted or removed,
// selection changed) are the line edit's own, whichever interface answers.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit);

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
    // A piece of the text by character (a grapheme), word or sentence, as
    // QTextBoundaryFinder divides it; by line or paragraph, the whole text,
    // which is one of each. The piece at the end of the text is the last
    // one, but for a character, of which there is none there.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *Edit() const;
    // The text as the field shows it: a password as stars, as Qt's own
    // interface gives it, so that a screen reader never speaks it.
    QString Shown() const;
    // The offset a screen reader means: -1 for the end, -2 for the caret.
    int Resolved(int offset) const;
};
