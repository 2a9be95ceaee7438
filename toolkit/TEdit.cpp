#include "toolkit/TEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// How many characters the stretch reaches on each side of the caret: one
// per pixel of the line, as no printing character is narrower, so that the
// stretch is laid out again only when the caret travels a line's width.
qsizetype ReachFor(int lineWidth)
{
    return std::max(lineWidth, 64);
}

// QLineEdit's margin between its contents rectangle and its line.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// A stretch starts and ends between the two halves of a surrogate pair
// only by moving out of it.
qsizetype OutOfSurrogatePair(const QString &text, qsizetype position)
{
    if (position > 0 && position < text.size() && text[position].isLowSurrogate())
        return position - 1;
    return position;
}

} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    for (QObject *child : children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            lineControl_ = child;
    }
    if (lineControl_ != nullptr)
        lineControl_->installEventFilter(this);
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
    // QLineEdit asks for its repaints through rectangles that it places with
    // the scroll of its last paint, which a long text never updates: while
    // this draws the stretch, it asks for its own.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        RestartBlink();
        if (DrawsAStretch())
            update();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (DrawsAStretch())
            update();
    });
}

void TEdit::TextChanged()
{
    if (DrawsAStretch()) {
        stretch_.textChanged = true;
        stretch_.direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        update();
    } else {
        stretch_.laidOut = false;
    }
    RestartBlink();
}

// The caret blinks at the rate QLineEdit's does, from visible, each time it
// moves or the text changes.
void TEdit::RestartBlink()
{
    caretOn_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (DrawsAStretch() && hasFocus() && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
}

bool TEdit::CaretShown(const QStyleOptionFrame &panel) const
{
    if (!caretOn_ || !hasFocus() || isReadOnly())
        return false;
    return !hasSelectedText() ||
           style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this);
}

QRect TEdit::ContentsRect(const QStyleOptionFrame &panel) const
{
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins());
}

QRect TEdit::LineRect(const QRect &contents) const
{
    const int height = std::max(stretch_.height, fontMetrics().height());
    int top = contents.y() + (contents.height() - height + 1) / 2;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    if (vertical == Qt::AlignTop)
        top = contents.y() + VerticalMargin;
    else if (vertical == Qt::AlignBottom)
        top = contents.y() + contents.height() - height - VerticalMargin;
    return {contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height};
}

// Where the stretch's start is drawn: its baseline on the font's, as
// QLineEdit keeps it when the text brings in a taller font.
QPoint TEdit::TextOrigin(const QRect &line) const
{
    const int ascent = qRound(stretch_.layout.lineAt(0).ascent());
    return line.topLeft() - QPoint(stretch_.hscroll, ascent - fontMetrics().ascent());
}

void TEdit::LayOut(qsizetype from, qsizetype to) const
{
    const QString shown = displayText();
    from = OutOfSurrogatePair(shown, from);
    to = OutOfSurrogatePair(shown, to);
    const QString part = shown.mid(from, to - from);
    Stretch &stretch = stretch_;
    stretch.laidOut = true;
    stretch.textChanged = false;
    stretch.from = from;
    stretch.to = to;
    stretch.height = fontMetrics().boundingRect(part).height();
    stretch.layout.setFont(font());
    stretch.layout.setText(part);
    QTextOption option = stretch.layout.textOption();
    option.setTextDirection(stretch.direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    stretch.layout.setTextOption(option);
    stretch.layout.setCacheEnabled(true);
    stretch.layout.beginLayout();
    stretch.layout.createLine();
    stretch.layout.endLayout();
}

int TEdit::XOf(qsizetype position) const
{
    return qRound(stretch_.layout.lineAt(0).cursorToX(static_cast<int>(position - stretch_.from)));
}

// Whether the text goes on past the stretch's left or right edge as drawn:
// a text of the other direction runs from the right.
bool TEdit::TextGoesOnPast(Qt::Edge edge) const
{
    const bool rightToLeft = stretch_.direction == Qt::RightToLeft;
    const bool beforeTheStretch = (edge == Qt::LeftEdge) != rightToLeft;
    return beforeTheStretch ? stretch_.from > 0 : stretch_.to < text().size();
}

// QLineEdit's scrolling, from the stretch's left edge, for a text wider
// than the line: the caret is kept in the line, and where the text's right
// end is in the stretch, no space is left after it.
void TEdit::Scroll(int lineWidth) const
{
    Stretch &stretch = stretch_;
    const int caretX = XOf(cursorPosition());
    const int widthUsed = qRound(stretch.layout.lineAt(0).naturalTextWidth()) + 1;
    if (caretX - stretch.hscroll >= lineWidth)
        stretch.hscroll = caretX - lineWidth + 1;
    else if (caretX - stretch.hscroll < 0)
        stretch.hscroll = caretX;
    else if (!TextGoesOnPast(Qt::RightEdge) && widthUsed - stretch.hscroll < lineWidth)
        stretch.hscroll = widthUsed - lineWidth + 1;
}

void TEdit::FollowCaret(const QRect &contents) const
{
    Stretch &stretch = stretch_;
    const qsizetype length = text().size();
    const qsizetype caret = cursorPosition();
    // The line's width does not depend on the stretch; its height does.
    const int lineWidth = LineRect(contents).width();
    const qsizetype reach = ReachFor(lineWidth);
    const auto around = [&] {
        LayOut(std::max<qsizetype>(0, caret - reach), std::min(length, caret + reach));
    };

    const bool beforeTheStretch = stretch.laidOut ? caret < stretch.from : caret == 0;
    if (stretch.laidOut && !beforeTheStretch && stretch.textChanged)
        LayOut(stretch.from, std::min(length, stretch.from + 2 * reach));
    if (!stretch.laidOut || beforeTheStretch || caret > stretch.to) {
        // The caret jumped out of what was laid out: it comes in at the edge
        // it left by, as QLineEdit scrolls to a caret that left its line.
        around();
        const int caretX = XOf(caret);
        const bool cameInOnTheLeft = beforeTheStretch != (stretch.direction == Qt::RightToLeft);
        stretch.hscroll = cameInOnTheLeft ? caretX + 1 : caretX - lineWidth;
    }
    Scroll(lineWidth);

    // Where the field would show more than the stretch holds, and the text
    // goes on there, the stretch moves to the caret, and what is seen stays.
    // The field shows a little more than its line: the margins on either
    // side, where the glyphs just outside the line reach in.
    const int seenBeyondTheLine = HorizontalMargin + fontMetrics().maxWidth();
    const int stretchWidth = qRound(stretch.layout.lineAt(0).naturalTextWidth());
    const bool shortOnTheLeft = stretch.hscroll < seenBeyondTheLine && TextGoesOnPast(Qt::LeftEdge);
    const bool shortOnTheRight = stretch.hscroll + lineWidth + seenBeyondTheLine > stretchWidth &&
                                 TextGoesOnPast(Qt::RightEdge);
    if (shortOnTheLeft || shortOnTheRight) {
        const int caretXBefore = XOf(caret);
        around();
        stretch.hscroll += XOf(caret) - caretXBefore;
        Scroll(lineWidth);
    }
}

void TEdit::paintEvent(QPaintEvent *event)
{
    if (!DrawsAStretch()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = ContentsRect(panel);
    FollowCaret(contents);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(contents);
    const QPoint origin = TextOrigin(LineRect(contents));

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const qsizetype start = std::max<qsizetype>(selectionStart(), stretch_.from);
        const qsizetype end = std::min<qsizetype>(selectionEnd(), stretch_.to);
        if (start < end) {
            QTextLayout::FormatRange selected;
            selected.start = static_cast<int>(start - stretch_.from);
            selected.length = static_cast<int>(end - start);
            selected.format.setBackground(palette().brush(QPalette::Highlight));
            selected.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    painter.setPen(palette().text().color());
    stretch_.layout.draw(&painter, origin, selections, contents);
    if (CaretShown(panel)) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
        stretch_.layout.drawCursor(&painter, origin,
                                   static_cast<int>(cursorPosition() - stretch_.from), width);
    }
}

qsizetype TEdit::PositionAt(int x) const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = ContentsRect(panel);
    FollowCaret(contents);
    const int fromLineStart = x - LineRect(contents).x() + stretch_.hscroll;
    return stretch_.from +
           stretch_.layout.lineAt(0).xToCursor(fromLineStart, QTextLine::CursorBetweenCharacters);
}

// Moves the caret and keeps the other end of the selection, or the caret's
// old place when there was none, as a shifted click does.
void TEdit::ExtendSelectionTo(qsizetype position)
{
    qsizetype anchor = cursorPosition();
    if (hasSelectedText())
        anchor = anchor == selectionStart() ? selectionEnd() : selectionStart();
    setSelection(static_cast<int>(anchor), static_cast<int>(position - anchor));
}

// The word under the pointer, without the blanks after it, as QLineEdit
// selects it; the word's ends are found in the whole text.
void TEdit::SelectWordAt(qsizetype position)
{
    setCursorPosition(static_cast<int>(std::min(position + 1, text().size())));
    cursorWordBackward(false);
    const int start = cursorPosition();
    cursorWordForward(true);
    const QString whole = text();
    qsizetype end = cursorPosition();
    while (end > position && whole[end - 1].isSpace())
        --end;
    setSelection(start, static_cast<int>(end - start));
}

void TEdit::mousePressEvent(QMouseEvent *event)
{
    if (!DrawsAStretch() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (tripleClick_.isActive() &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const qsizetype position = PositionAt(at.x());
    if (event->modifiers() & Qt::ShiftModifier)
        ExtendSelectionTo(position);
    else
        setCursorPosition(static_cast<int>(position));
}

void TEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!DrawsAStretch() || !(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    ExtendSelectionTo(PositionAt(event->position().toPoint().x()));
}

void TEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!DrawsAStretch() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    SelectWordAt(PositionAt(event->position().toPoint().x()));
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = event->position().toPoint();
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    RestartBlink();
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    blink_.stop();
}

void TEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange)
        stretch_.laidOut = false;
}

void TEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        update();
    } else if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
    } else {
        QLineEdit::timerEvent(event);
    }
}

// The rectangle QLineEdit gives for a position of its text, in the field.
QRect TEdit::PositionRect(qsizetype position) const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = ContentsRect(panel);
    FollowCaret(contents);
    const QPoint origin = TextOrigin(LineRect(contents));
    const qsizetype shown = std::clamp(position, stretch_.from, stretch_.to);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const int height = qRound(stretch_.layout.lineAt(0).height()) + 1;
    return QRect(XOf(shown) - 5, 0, width + 9, height).translated(origin.x(), origin.y());
}

// QLineEdit's own caret blink asks for the caret's place in its whole
// layout, which finds the text's direction by reading it up to its first
// letter: all of it, for digits. While this draws a stretch, that blink is
// not drawn anyway, so its timer is held back. The editing object has no
// other timer in a widget of normal echo that is not driven by a keypad.
bool TEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineControl_ && event->type() == QEvent::Timer && DrawsAStretch())
        return true;
    return QLineEdit::eventFilter(watched, event);
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!DrawsAStretch() || (query != Qt::ImCursorRectangle && query != Qt::ImAnchorRectangle))
        return QLineEdit::inputMethodQuery(query);
    qsizetype position = cursorPosition();
    if (query == Qt::ImAnchorRectangle && hasSelectedText())
        position = position == selectionStart() ? selectionEnd() : selectionStart();
    return PositionRect(position);
}
