#include "toolkit/TMemo.h"

#include "runtime/LineBreaks.h"
#include "toolkit/InsertionRoom.h"
#include "toolkit/LongWordLayout.h"

#include <QMimeData>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <new>
#include <optional>

namespace {

// A single-line field shows each line break of a pasted text as a blank;
// the memo shows them the same way, so that one appended text stays one
// line of the log. Each line break is one UTF-16 unit.
QString OneLine(QString line)
{
    static const QString lineBreaks = [] {
        QString all;
        for (const std::string_view lineBreak : LineBreaks)
            all += QString::fromUtf8(lineBreak);
        return all;
    }();
    for (QChar &character : line) {
        if (lineBreaks.contains(character))
            character = QLatin1Char(' ');
    }
    return line;
}

// A scroll bar that, when its range or value changes, repaints where its
// slider was and where it is, rather than the whole bar: as the log grows,
// the slider moves or shrinks by a few pixels, while a whole repaint fills
// the full height of the groove's gradient, which Qt's raster engine hands
// to a thread in strips. The arrows are repainted too when the value comes
// to or leaves an end of the range, where a style may grey one out; the
// whole bar when its range is or was empty, before its first paint, and on
// a style whose bar fades in and out.
class SliderRepaintingScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderStepsChange || !painted_ || painted_->emptyRange ||
            minimum() == maximum() || Transient()) {
            QScrollBar::sliderChange(change);
            return;
        }
        // A style may draw the slider's outline a pixel or two outside it.
        QRegion changed(painted_->slider.united(Part(QStyle::SC_ScrollBarSlider))
                            .adjusted(-OutlineReach, -OutlineReach, OutlineReach, OutlineReach));
        if (Ends() != painted_->ends)
            changed += QRegion(Part(QStyle::SC_ScrollBarSubLine)) +
                       QRegion(Part(QStyle::SC_ScrollBarAddLine));
        update(changed);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        painted_ = Look{Part(QStyle::SC_ScrollBarSlider), Ends(), minimum() == maximum()};
    }

private:
    static constexpr int OutlineReach = 2;

    // What a change of the value or range can change the look of.
    struct Look {
        QRect slider;
        int ends;
        bool emptyRange;
    };

    QStyleOptionSlider Option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return option;
    }
    QRect Part(QStyle::SubControl part) const
    {
        const QStyleOptionSlider option = Option();
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    }
    // Which ends of the range the value stands at.
    int Ends() const { return (value() == minimum() ? 1 : 0) | (value() == maximum() ? 2 : 0); }
    bool Transient() const
    {
        const QStyleOptionSlider option = Option();
        return style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this) != 0;
    }

    std::optional<Look> painted_;
};

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    auto *text = new QTextDocument(this);
    text->setDocumentLayout(new LongWordLayout(text));
    setDocument(text);
    setVerticalScrollBar(new SliderRepaintingScrollBar(Qt::Vertical, this));
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

bool TMemo::event(QEvent *event)
{
    return RefusedForWantOfRoom(*event, KeptLength()) || QPlainTextEdit::event(event);
}

bool TMemo::viewportEvent(QEvent *event)
{
    return RefusedForWantOfRoom(*event, KeptLength()) || QPlainTextEdit::viewportEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    const std::optional<QString> pasted = PastedText(*source, KeptLength());
    // Where there was no text, Qt's memo inserts nothing; Qt 6.4's would
    // take the first of the data's formats without looking whether there
    // is one, and crash on a paste from a clipboard that nobody owns.
    if (pasted && !pasted->isEmpty()) {
        QMimeData read;
        read.setText(*pasted);
        QPlainTextEdit::insertFromMimeData(&read);
    }
}

// What stays of the text when an insertion replaces the selection.
qsizetype TMemo::KeptLength() const
{
    const QTextCursor cursor = textCursor();
    return document()->characterCount() - (cursor.selectionEnd() - cursor.selectionStart());
}

void TMemo::AppendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    QTextDocument *text = document();
    // An empty last block means the text ends with a line break (or is
    // empty); otherwise the player left text after the last break, and the
    // line goes after a break of its own.
    bool atLineStart = text->lastBlock().length() == 1;
    QString added;
    for (const QString &line : lines) {
        const QString shown = OneLine(line);
        if (atLineStart) {
            added += shown + QLatin1Char('\n');
        } else {
            added += QLatin1Char('\n') + shown;
            atLineStart = shown.isEmpty();
        }
    }
    // Qt's text layout writes through the null of an allocation that
    // failed: lines too long for the memory left are refused here, in our
    // frame, before the document takes any of them. Each line is a block of
    // its own, laid out alone; the text before them is neither copied nor
    // laid out again.
    if (!HasRoomForText(added.size()))
        throw std::bad_alloc();

    QTextCursor end(text);
    end.movePosition(QTextCursor::End);
    // Turning the undo off empties the document's undo stack: Qt has no way
    // to add text outside the history and keep it, and a line kept on it
    // would be the first thing the player's Ctrl+Z took back.
    text->setUndoRedoEnabled(false);
    end.insertText(added);
    text->setUndoRedoEnabled(true);

    setTextCursor(end);
    ensureCursorVisible();
}

QRectF TMemo::BlockBox(const QTextBlock &block) const
{
    return blockBoundingGeometry(block).translated(contentOffset());
}
