#pragma once

#include <QAccessible>
#include <QString>
#include <QTextBoundaryFinder>

#include <QLocale>

#include <optional>

// What the game's text controls answer alike when a screen reader asks for
// a piece of their text: the pieces of a text by character, word or
// sentence, the piece before, at or after an offset, and the slice that
// answers.

struct TextPiece {
    int start;
    int end;
};

// The finder's kind for a boundary; none for the boundaries that a control
// divides by its own lines, paragraphs or not at all.
std::optional<QTextBoundaryFinder::BoundaryType>
FinderTypeOf(QAccessible::TextBoundaryType boundary);

// The piece of the text that holds the character at the offset (from 0 to
// before the end). A piece runs from one start of an item to the next, as
// AT-SPI's word and sentence starts do: a word takes the blanks and marks
// after it, up to the next word, which is where a caret stops that moves
// by word. Before the first item, the piece runs from the text's start.
// The walk stops at the neighbouring starts, so that a question costs no
// more than the piece's surroundings.
TextPiece PieceHolding(QTextBoundaryFinder::BoundaryType type, const QString &text, int offset);

// A text interface that answers the questions for pieces and for
// attributes from the pieces its control divides its text into, which the
// control gives for each offset before the end, and from the text, its
// length and its caret. At the end there is no character, and the piece at
// the end is the one before it, unless the control says the end has an
// empty piece of that kind. A screen reader's offset -1 means the end, -2
// the caret; an offset outside the text has no piece, and -1 for both ends.
class PiecewiseText : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const final;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const final;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const final;
    // A plain text drawn in one font and one colour has one attribute run,
    // which names the language of the control's locale (Orca asks it of
    // each run). Its range is the whole text, from any offset in it.
    QString attributes(int offset, int *startOffset, int *endOffset) const final;

protected:
    virtual TextPiece Holding(int offset, QAccessible::TextBoundaryType boundary) const = 0;
    virtual bool EmptyAtEnd(QAccessible::TextBoundaryType boundary) const = 0;
    virtual QLocale Locale() const = 0;

private:
    enum class Side { Before, At, After };
    QString Answer(int offset, QAccessible::TextBoundaryType boundary, Side side, int *startOffset,
                   int *endOffset) const;
    // The offset a screen reader means, if it lies in the text.
    std::optional<int> Within(int offset) const;
};
