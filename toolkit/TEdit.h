#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPoint>
#include <QTextLayout>

class QStyleOptionFrame;

// A single-line edit whose painting costs the same whatever it holds.
//
// QLineEdit measures and draws its whole text at every paint, and its
// caret's blink repaints it twice a second: with megabytes in the field that
// keeps a core busy for as long as the text stays. Up to WholeLayoutLength
// characters this is QLineEdit unchanged. Past that, it lays out only a
// stretch of the text around the caret, scrolls that stretch by QLineEdit's
// own rules and draws it as QLineEdit draws its line, so the field looks the
// same; the mouse, the caret's blink and the caret's place for input methods
// follow the stretch. Editing, the keys, the clipboard, undo and
// accessibility stay QLineEdit's.
//
// What a long text does not get: dragging its selection out with the
// mouse, and the drawing of an input method's composition before it is
// committed.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    // The longest text that QLineEdit itself lays out and paints: a
    // thousand glyphs cost it about a tenth of a millisecond per paint,
    // four times what a price does.
    static constexpr qsizetype WholeLayoutLength = 1024;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The laid-out part of the text, and how far it is scrolled: hscroll is
    // the distance from the stretch's start to the left edge of the line,
    // as QLineEdit keeps it from its whole text's start.
    struct Stretch {
        bool laidOut = false;
        bool textChanged = false;
        qsizetype from = 0;
        qsizetype to = 0;
        int hscroll = 0;
        int height = 0;
        // The whole text's direction, which QLineEdit takes from its first
        // letter of a strong direction.
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QTextLayout layout;
    };

    bool DrawsAStretch() const { return text().size() > WholeLayoutLength; }
    void TextChanged();
    void RestartBlink();
    bool CaretShown(const QStyleOptionFrame &panel) const;

    QRect ContentsRect(const QStyleOptionFrame &panel) const;
    QRect LineRect(const QRect &contents) const;
    QPoint TextOrigin(const QRect &line) const;
    QRect PositionRect(qsizetype position) const;

    // Brings the stretch up to date with the text, the caret and the
    // field's contents rectangle, laying out again only when the caret or
    // the visible part leaves it.
    void FollowCaret(const QRect &contents) const;
    void LayOut(qsizetype from, qsizetype to) const;
    int XOf(qsizetype position) const;
    bool TextGoesOnPast(Qt::Edge edge) const;
    void Scroll(int lineWidth) const;

    qsizetype PositionAt(int x) const;
    void ExtendSelectionTo(qsizetype position);
    void SelectWordAt(qsizetype position);

    // A cache of what the text looks like, brought up to date by every
    // reader, the const ones too.
    mutable Stretch stretch_;
    // QLineEdit's private editing object, whose caret blink measures the
    // whole text twice a second; null if a later Qt has none by that name.
    QObject *lineControl_ = nullptr;
    bool caretOn_ = true;
    QBasicTimer blink_;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
};
