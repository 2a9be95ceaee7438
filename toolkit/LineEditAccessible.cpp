#include "toolkit/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVariant>

#include <algorithm>

namespace {

struct Piece {
    int start;
    int end;
};

// The text cut into the pieces of one kind that QTextBoundaryFinder finds:
// a piece runs from a boundary that starts or ends an item (a word, the
// blanks between words, a sentence) to the next such boundary. Each walk
// stops at the next such boundary or at the text's end, so that a question
// costs the finder's one pass over the text.
class Pieces {
public:
    Pieces(QTextBoundaryFinder::BoundaryType type, const QString &text)
        : finder_(type, text), length_(static_cast<int>(text.size()))
    {}

    // The piece that holds the character at the offset, before the end.
    Piece Holding(int offset)
    {
        const int start = ItemBoundaryAtOrBefore(offset);
        return {start, ItemBoundaryAfter(start)};
    }

    // The piece that ends where the other starts; empty at the start.
    Piece Before(const Piece &piece)
    {
        if (piece.start == 0)
            return {0, 0};
        return {ItemBoundaryAtOrBefore(piece.start - 1), piece.start};
    }

    // The piece that starts where the other ends; empty at the end.
    Piece After(const Piece &piece)
    {
        if (piece.end >= length_)
            return {length_, length_};
        return {piece.end, ItemBoundaryAfter(piece.end)};
    }

private:
    bool AtItemBoundary() const
    {
        return finder_.isAtBoundary() &&
               (finder_.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    }

    int ItemBoundaryAtOrBefore(int offset)
    {
        finder_.setPosition(offset);
        while (finder_.position() > 0 && !AtItemBoundary()) {
            if (finder_.toPreviousBoundary() < 0)
                return 0;
        }
        return std::max(0, static_cast<int>(finder_.position()));
    }

    int ItemBoundaryAfter(int offset)
    {
        finder_.setPosition(offset);
        for (;;) {
            const qsizetype next = finder_.toNextBoundary();
            if (next < 0 || next >= length_)
                return length_;
            if (AtItemBoundary())
                return static_cast<int>(next);
        }
    }

    QTextBoundaryFinder finder_;
    int length_;
};

enum class Side { Before, At, After };

// The piece on the side of the offset, for an offset from 0 to the length.
Piece PieceOf(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Side side)
{
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder::BoundaryType type;
    switch (boundary) {
    case QAccessible::CharBoundary:
        type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default:
        // One line, one paragraph, and the whole text.
        if (side == Side::At)
            return {0, length};
        return side == Side::Before ? Piece{0, 0} : Piece{length, length};
    }
    Pieces pieces(type, text);
    if (length == 0)
        return {0, 0};
    // At the end there is no character; the piece that ends there is the
    // one before the end, and the word at the end is the last word.
    const Piece here = offset < length ? pieces.Holding(offset) : Piece{length, length};
    switch (side) {
    case Side::Before:
        return pieces.Before(here);
    case Side::After:
        return pieces.After(here);
    case Side::At:
        break;
    }
    if (offset < length || boundary == QAccessible::CharBoundary)
        return here;
    return pieces.Before(here);
}

QString AnswerWith(const QString &text, Piece piece, int *startOffset, int *endOffset)
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.mid(piece.start, piece.end - piece.start);
}

QString NoAnswer(int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    return QString();
}

// The piece on the side of a resolved offset, or no answer for an offset
// outside the text.
QString Answer(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Side side,
               int *startOffset, int *endOffset)
{
    if (offset < 0 || offset > text.size())
        return NoAnswer(startOffset, endOffset);
    return AnswerWith(text, PieceOf(text, offset, boundary, side), startOffset, endOffset);
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *LineEditAccessible::Edit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::Shown() const
{
    const QLineEdit *edit = Edit();
    switch (edit->echoMode()) {
    case QLineEdit::Normal:
        return edit->text();
    case QLineEdit::NoEcho:
        return QString();
    default:
        return QString(edit->text().size(), u'*');
    }
}

int LineEditAccessible::Resolved(int offset) const
{
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    return offset;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Value)
        text = Shown();
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = Edit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString newText = text;
    if (const QValidator *validator = Edit()->validator()) {
        int position = 0;
        if (validator->validate(newText, position) != QValidator::Acceptable)
            return;
    }
    Edit()->setText(newText);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QLineEdit *edit = Edit();
    if (edit->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectable = true;
    if (edit->hasSelectedText())
        state.selected = true;
    if (edit->contextMenuPolicy() != Qt::NoContextMenu &&
        edit->contextMenuPolicy() != Qt::PreventContextMenu)
        state.hasPopup = true;
    return state;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return Shown().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return Answer(Shown(), Resolved(offset), boundaryType, Side::Before, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return Answer(Shown(), Resolved(offset), boundaryType, Side::After, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return Answer(Shown(), Resolved(offset), boundaryType, Side::At, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(Shown().size());
}

// The caret's rectangle is the one place of the text that the public API
// gives: the caret stands in its middle, and another offset lies as far
// from it as their texts' widths differ.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QLineEdit *edit = Edit();
    const QString text = edit->displayText();
    if (offset < 0 || offset >= text.size())
        return QRect();
    const QFontMetrics metrics(edit->font());
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    if (width == 0)
        return QRect();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = edit->cursorPosition();
    const int fromCaret = offset >= caretAt
                              ? metrics.horizontalAdvance(text.mid(caretAt, offset - caretAt))
                              : -metrics.horizontalAdvance(text.mid(offset, caretAt - offset));
    const QPoint topLeft(caret.x() + caret.width() / 2 + fromCaret, caret.y());
    return QRect(edit->mapToGlobal(topLeft), QSize(width, caret.height()));
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

// A line edit draws its whole text in one font and one colour: one run,
// in the language of the field's locale, which Orca asks of each run.
QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = length;
    return QStringLiteral("language:%1;").arg(Edit()->locale().name().replace(u'_', u'-'));
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    Edit()->setText(Edit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}
