/*
 * Answers accessibility queries about a TEdit and carries out the edits asked for, keeping no copy
 * of the text: calls read or change the widget itself. The value, the character count, slices and
 * pieces come from Shown(), so they agree with each other and give a password only as stars, while
 * deleteText, insertText and replaceText work on the real text. The field has at most one
 * selection, numbered 0, and other numbers are ignored. Boxes leave through ToScreenPixels, and
 * points come in through FromScreenPixels.
 */
#include "toolkit/LineEditAccessible.h"

#include "toolkit/ScreenPixels.h"
#include "toolkit/TEdit.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QValidator>
#include <QVariant>

LineEditAccessible::LineEditAccessible(TEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    // Objects connected to a controlling signal are reported as controlled by this field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

TEdit *LineEditAccessible::Edit() const
{
    // The cast holds because the constructor accepts nothing but a TEdit.
    return static_cast<TEdit *>(widget());
}

QRect LineEditAccessible::rect() const
{
    return ToScreenPixels(QAccessibleWidget::rect(), widget());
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
        // One star for each UTF-16 unit keeps the length, so caret and selection offsets taken
        // from the widget still fit the masked text.
        return QString(edit->text().size(), u'*');
    }
}

TextPiece LineEditAccessible::Holding(int offset, QAccessible::TextBoundaryType boundary) const
{
    const QString text = Shown();
    if (const std::optional<QTextBoundaryFinder::BoundaryType> type = FinderTypeOf(boundary))
        return PieceHolding(*type, text, offset);
    return {0, static_cast<int>(text.size())};
}

bool LineEditAccessible::EmptyAtEnd(QAccessible::TextBoundaryType boundary) const
{
    return boundary == QAccessible::CharBoundary;
}

QLocale LineEditAccessible::Locale() const
{
    return Edit()->locale();
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Value)
        text = Shown();
    // Reached for any text but the value, and for a value that is shown as empty; the placeholder
    // below stands in only for a missing description.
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
    // A copy, since validate() may rewrite its argument. QLineEdit::setText does not consult the
    // validator, so it is asked here, and a merely Intermediate text is refused as well.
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
    // The caller gets a bare void pointer, so it must already point at the right base of this
    // multiply inherited object; the cast makes that adjustment.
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
    // QLineEdit takes a start and a length, and a negative length selects backwards: offsets 5 and
    // 2 give start 5 and length -3, with the caret at 2.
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
    // Without this, offsets 3 and 2 would ask mid() for -1 characters, which means the whole rest
    // of the text.
    if (startOffset > endOffset)
        return QString();
    return Shown().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(Shown().size());
}

// The caret's rectangle is the one place of the text that the public API
// gives: the caret stands in its middle, and another offset lies as far
// from it as the texts shown between them are wide. The field shows what
// is being composed at its caret, with the caret inside it, and the text
// after the caret beyond it.
QRect LineEditAccessible::characterRect(int offset) const
{
    const TEdit *edit = Edit();
    const QString text = edit->displayText();
    if (offset < 0 || offset > text.size())
        return QRect();
    const TEdit::Composition &composing = edit->Composing();
    const int caretAt = edit->cursorPosition();
    const QString shown = text.left(caretAt) + composing.text + text.mid(caretAt);
    const int caretShownAt = caretAt + composing.caret;
    // With "abcd", the caret at 2 and "xy" being composed with its own caret at 1, the field shows
    // "abxycd" and the caret stands at 3. Offset 2 ("c") is then shown at 4, one "y" right of the
    // caret; offset 1 stays at 1, left of it by the width of "bx".
    const int shownAt =
        offset < caretAt ? offset : offset + static_cast<int>(composing.text.size());

    const QFontMetricsF metrics(edit->font());
    const qreal width = offset < text.size()
                            ? metrics.horizontalAdvance(shown.mid(shownAt, 1))
                            : edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    if (width <= 0)
        return QRect();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal fromCaret =
        shownAt >= caretShownAt
            ? metrics.horizontalAdvance(shown.mid(caretShownAt, shownAt - caretShownAt))
            : -metrics.horizontalAdvance(shown.mid(shownAt, caretShownAt - shownAt));
    const QPointF topLeft(caret.x() + caret.width() / 2 + fromCaret, caret.y());
    return ToScreenPixels(QRectF(edit->mapToGlobal(topLeft), QSizeF(width, caret.height())), edit);
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(FromScreenPixels(point, Edit())));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to keep its caret in view, so moving the caret is what scrolls it. The
    // move to startIndex comes last and decides where the caret stays.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // Starts from text() rather than Shown(), or a password would be replaced by its stars. The
    // end is exclusive: 2 and 5 remove three characters. setText() also moves the caret to the end
    // and clears the undo history, here and in the two methods below.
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
