/*
 * Answers accessibility queries about a TMemo and carries out the edits asked for, working on its
 * QTextDocument block by block. An offset counts characters of the whole text, each line break as
 * one; methods find the block that holds it, work with the offset inside that block, and add
 * block.position() to get back. A third numbering, that of the block's layout, also counts text
 * being composed, and LayoutPosition and TextPosition convert to and from it. Cursor changes are
 * made on a copy from textCursor() and take effect only through setTextCursor().
 */
#include "toolkit/MemoAccessible.h"

#include "toolkit/ScreenPixels.h"
#include "toolkit/TMemo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The block's text as the memo's text holds it: with the line break that
// ends every block but the last.
QString Stretch(const QTextBlock &block)
{
    // The added break keeps lengths in step with block positions: in "ab\ncd" the first stretch
    // has 3 characters and the second block starts at 3.
    QString text = block.text();
    if (block.next().isValid())
        text += QLatin1Char('\n');
    return text;
}

// While an input method composes, the block's layout shows the composed
// text at its place and the block's own text after it.
int LayoutPosition(const QTextLayout &layout, int inBlock)
{
    const int composed = static_cast<int>(layout.preeditAreaText().size());
    // With two characters composed at 3, offset 2 stays 2, while 3 becomes 5 and 4 becomes 6.
    return composed > 0 && inBlock >= layout.preeditAreaPosition() ? inBlock + composed : inBlock;
}

int TextPosition(const QTextLayout &layout, int inLayout)
{
    const int composed = static_cast<int>(layout.preeditAreaText().size());
    const int at = layout.preeditAreaPosition();
    // The reverse, where positions inside the composed text fold onto the place it is composed at:
    // with two characters at 3, layout position 4 gives 3 and 6 gives 4.
    return composed > 0 && inLayout > at ? std::max(at, inLayout - composed) : inLayout;
}

// The block's layout, laid out at the memo's width: QPlainTextEdit lays
// out only the blocks it has shown or measured.
const QTextLayout &LaidOut(const QTextDocument &document, const QTextBlock &block)
{
    // Called for its side effect of laying the block out; the rectangle is not needed. The layout
    // returned belongs to the document's block.
    document.documentLayout()->blockBoundingRect(block);
    return *block.layout();
}

// The line as shown that holds the offset in the block; the last one holds
// the block's line break.
TextPiece LineHolding(const QTextDocument &document, const QTextBlock &block, int stretchLength,
                      int inBlock)
{
    const QTextLayout &layout = LaidOut(document, block);
    const QTextLine line = layout.lineForTextPosition(LayoutPosition(layout, inBlock));
    if (!line.isValid())
        return {0, stretchLength};
    const int start = TextPosition(layout, line.textStart());
    if (line.lineNumber() == layout.lineCount() - 1)
        return {start, stretchLength};
    // The piece ends where the next row starts. If a block of 11 characters and a break has a
    // first row of 6, that row is {0, 6} and the last one {6, 12}, break included.
    return {start, TextPosition(layout, line.textStart() + line.textLength())};
}

} // namespace

MemoAccessible::MemoAccessible(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

TMemo *MemoAccessible::Memo() const
{
    return static_cast<TMemo *>(widget());
}

QTextDocument *MemoAccessible::Document() const
{
    return Memo()->document();
}

QRect MemoAccessible::rect() const
{
    return ToScreenPixels(QAccessibleWidget::rect(), widget());
}

QString MemoAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Memo()->toPlainText();
    return QAccessibleWidget::text(t);
}

void MemoAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // setPlainText() replaces the whole document and clears its undo history, unlike
    // replaceText(), which edits through a cursor.
    if (!Memo()->isReadOnly())
        Memo()->setPlainText(text);
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (Memo()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

void *MemoAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void MemoAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Memo()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int MemoAccessible::selectionCount() const
{
    return Memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void MemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = Memo()->textCursor();
    // Drops the anchor only, so the caret stays where it was.
    cursor.clearSelection();
    Memo()->setTextCursor(cursor);
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    QTextCursor cursor = Memo()->textCursor();
    // QTextCursor ignores a position outside the document, so both ends are clamped first. The
    // anchor goes to startOffset and the caret to endOffset, which makes a backward selection when
    // the end comes first.
    cursor.setPosition(std::clamp(startOffset, 0, length));
    cursor.setPosition(std::clamp(endOffset, 0, length), QTextCursor::KeepAnchor);
    Memo()->setTextCursor(cursor);
}

int MemoAccessible::cursorPosition() const
{
    return Memo()->textCursor().position();
}

void MemoAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = Memo()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    Memo()->setTextCursor(cursor);
}

QString MemoAccessible::text(int startOffset, int endOffset) const
{
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, 0, length);
    QString slice;
    // Only the blocks that the range touches are read. For "ab\ncd" from 1 to 4, the first block
    // gives "b\n" (1 to 3) and the second, at position 3, gives "c" (0 to 1).
    for (QTextBlock block = Document()->findBlock(startOffset);
         block.isValid() && block.position() < endOffset; block = block.next()) {
        const QString stretch = Stretch(block);
        const int from = std::max(0, startOffset - block.position());
        const int to = std::min(static_cast<int>(stretch.size()), endOffset - block.position());
        slice += QStringView(stretch).mid(from, to - from);
    }
    return slice;
}

TextPiece MemoAccessible::Holding(int offset, QAccessible::TextBoundaryType boundary) const
{
    const QTextBlock block = Document()->findBlock(offset);
    const QString stretch = Stretch(block);
    const int inBlock = offset - block.position();
    // The whole stretch is the answer for a paragraph, and its end also tells LineHolding where
    // the last row stops. Characters, words and sentences are sought within this stretch, so no
    // such piece crosses a line break.
    TextPiece piece{0, static_cast<int>(stretch.size())};
    if (const std::optional<QTextBoundaryFinder::BoundaryType> type = FinderTypeOf(boundary))
        piece = PieceHolding(*type, stretch, inBlock);
    else if (boundary == QAccessible::LineBoundary)
        piece = LineHolding(*Document(), block, piece.end, inBlock);
    else if (boundary != QAccessible::ParagraphBoundary)
        return {0, characterCount()};
    // Back to offsets in the whole text: in "ab\ncd", offset 4 lies in the block at 3, whose
    // paragraph {0, 2} becomes {3, 5}.
    return {block.position() + piece.start, block.position() + piece.end};
}

bool MemoAccessible::EmptyAtEnd(QAccessible::TextBoundaryType boundary) const
{
    if (boundary == QAccessible::CharBoundary)
        return true;
    // A block's length counts its paragraph separator, so 1 means an empty last block: the text
    // ends with a break, or the memo is empty. An empty line then stands at the end of the text.
    const bool endsWithBreak = Document()->lastBlock().length() == 1;
    return endsWithBreak &&
           (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary);
}

QLocale MemoAccessible::Locale() const
{
    return Memo()->locale();
}

// Also the offset of the text's end, the last position a cursor can take, which is why the methods
// here clamp to it. "ab\ncd" gives 5.
int MemoAccessible::characterCount() const
{
    // The document counts the paragraph break after its last block too.
    return Document()->characterCount() - 1;
}

QRectF MemoAccessible::BoxInViewport(int offset) const
{
    const TMemo *memo = Memo();
    const QTextBlock block = Document()->findBlock(offset);
    const QRectF place = memo->BlockBox(block);
    const QTextLayout &layout = *block.layout();
    const int inBlock = offset - block.position();
    const int at = LayoutPosition(layout, inBlock);
    const QTextLine line = layout.lineForTextPosition(at);
    const qreal caretWidth = memo->cursorWidth();
    // With no row to measure, the box is a caret's at the block's top left corner, as high as the
    // memo's font.
    if (!line.isValid())
        return QRectF(place.topLeft(), QSizeF(caretWidth, QFontMetricsF(memo->font()).height()));
    qreal left = line.cursorToX(at);
    qreal width = caretWidth;
    // Past the block's last character there is only the break or the end of the text, which gets a
    // box as wide as the caret.
    if (inBlock < block.length() - 1) {
        const qreal next = line.cursorToX(at + 1);
        // In right-to-left text the next position lies to the left: from 48 to 40 gives a box at
        // 40, 8 wide. The caret's width is the least, so a character that takes no width still has
        // a box.
        width = std::max(std::abs(next - left), caretWidth);
        left = std::min(left, next);
    }
    return QRectF(place.left() + left, place.top() + line.y(), width, line.height());
}

QRect MemoAccessible::characterRect(int offset) const
{
    // The end of the text is a valid offset and gives the caret's box there.
    if (offset < 0 || offset > characterCount())
        return QRect();
    const QRectF box = BoxInViewport(offset);
    const QWidget *viewport = Memo()->viewport();
    return ToScreenPixels(QRectF(viewport->mapToGlobal(box.topLeft()), box.size()), viewport);
}

int MemoAccessible::offsetAtPoint(const QPoint &point) const
{
    const QWidget *viewport = Memo()->viewport();
    const QPoint inViewport = viewport->mapFromGlobal(FromScreenPixels(point, viewport));
    // cursorForPosition() gives the nearest position for any point, so one outside the viewport
    // has to be turned away first.
    if (!viewport->rect().contains(inViewport))
        return -1;
    return Memo()->cursorForPosition(inViewport).position();
}

int MemoAccessible::LineNumberOf(int offset) const
{
    const QTextBlock block = Document()->findBlock(offset);
    const QTextLayout &layout = LaidOut(*Document(), block);
    const QTextLine line =
        layout.lineForTextPosition(LayoutPosition(layout, offset - block.position()));
    // Counts rows as shown, not blocks: the third row of a block whose first line is 10 gives 12.
    // QPlainTextEdit's vertical scroll bar counts in the same unit, which scrollToSubstring relies
    // on.
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(endIndex);
    if (startIndex < 0 || startIndex > characterCount())
        return;
    const QRectF box = BoxInViewport(startIndex);
    // The memo does not move when the character's whole box is already in view. Otherwise its row
    // is scrolled to the top, as far as the scroll bar's range allows, and the caret stays put.
    if (QRectF(Memo()->viewport()->rect()).contains(box))
        return;
    Memo()->verticalScrollBar()->setValue(LineNumberOf(startIndex));
}

void MemoAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void MemoAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void MemoAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int length = characterCount();
    // A cursor of its own, so the user's caret and selection are not used for the edit.
    // insertText() first removes what the cursor has selected: equal offsets only insert, and an
    // empty text only deletes, as the two methods above need.
    QTextCursor cursor(Document());
    cursor.setPosition(std::clamp(startOffset, 0, length));
    cursor.setPosition(std::clamp(endOffset, 0, length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
