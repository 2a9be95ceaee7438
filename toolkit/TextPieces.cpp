/*
 * Cuts text into pieces and answers a screen reader's questions from them. The three public
 * queries differ only in the side they hand to Answer, which resolves the offset, asks the
 * control's Holding for the piece there, steps to a neighbour if needed and returns the slice with
 * both its ends.
 */
#include "toolkit/TextPieces.h"

#include <algorithm>

namespace {

// Word boundaries also fall where a word ends; counting only starts leaves the blanks after a word
// with that word.
bool AtItemStart(const QTextBoundaryFinder &finder)
{
    return finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem);
}

int ItemStartAtOrBefore(QTextBoundaryFinder &finder, int offset)
{
    finder.setPosition(offset);
    // Position 0 ends the walk even where no item starts, so leading blanks form a piece of their
    // own.
    while (finder.position() > 0 && !AtItemStart(finder)) {
        if (finder.toPreviousBoundary() < 0)
            return 0;
    }
    return std::max(0, static_cast<int>(finder.position()));
}

int ItemStartAfter(QTextBoundaryFinder &finder, int offset, int length)
{
    finder.setPosition(offset);
    for (;;) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next >= length)
            return length;
        if (AtItemStart(finder))
            return static_cast<int>(next);
    }
}

} // namespace

std::optional<QTextBoundaryFinder::BoundaryType>
FinderTypeOf(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

// In "one two" by word, offset 3 ends a word but starts none: the walks reach back to 0 and on to
// 4, giving {0, 4}. Offset 5 gives {4, 7}.
TextPiece PieceHolding(QTextBoundaryFinder::BoundaryType type, const QString &text, int offset)
{
    QTextBoundaryFinder finder(type, text);
    const int length = static_cast<int>(text.size());
    const int start = ItemStartAtOrBefore(finder, offset);
    return {start, ItemStartAfter(finder, std::max(start, offset), length)};
}

QString PiecewiseText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return Answer(offset, boundaryType, Side::Before, startOffset, endOffset);
}

QString PiecewiseText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    return Answer(offset, boundaryType, Side::After, startOffset, endOffset);
}

QString PiecewiseText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                    int *startOffset, int *endOffset) const
{
    return Answer(offset, boundaryType, Side::At, startOffset, endOffset);
}

std::optional<int> PiecewiseText::Within(int offset) const
{
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    if (offset < 0 || offset > characterCount())
        return std::nullopt;
    return offset;
}

QString PiecewiseText::Answer(int offset, QAccessible::TextBoundaryType boundary, Side side,
                              int *startOffset, int *endOffset) const
{
    const std::optional<int> within = Within(offset);
    if (!within) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    offset = *within;
    const int length = characterCount();
    // The character just before a piece's start lies in the preceding piece; before the first
    // piece the answer is empty.
    const auto before = [&](const TextPiece &piece) {
        return piece.start == 0 ? TextPiece{0, 0} : Holding(piece.start - 1, boundary);
    };
    // Holding is asked only about offsets that have a character, so the end gets an empty piece
    // here.
    const TextPiece here = offset < length ? Holding(offset, boundary) : TextPiece{length, length};
    // With pieces {0, 4} and {4, 7}, At 7 steps back from {7, 7} to {4, 7} unless the control
    // wants the end empty; After 5 gives {7, 7}.
    TextPiece piece = here;
    if (side == Side::Before)
        piece = before(here);
    else if (side == Side::After)
        piece = here.end >= length ? TextPiece{length, length} : Holding(here.end, boundary);
    else if (offset == length && !EmptyAtEnd(boundary))
        piece = before(here);
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text(piece.start, piece.end);
}

QString PiecewiseText::attributes(int offset, int *startOffset, int *endOffset) const
{
    if (!Within(offset)) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = characterCount();
    // QLocale joins language and country with an underscore, the attribute with a hyphen: ko_KR
    // becomes ko-KR.
    return QStringLiteral("language:%1;").arg(Locale().name().replace(u'_', u'-'));
}
