#include "toolkit/TMemo.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The characters at which a text document starts a new line (or shows the
// text as if it did). A single-line field holds them when the player pastes
// several lines into it, and displays each as a blank; the memo shows them
// the same way, so that one appended text stays one line of the log.
QString OneLine(QString line)
{
    for (QChar &character : line) {
        switch (character.unicode()) {
        case u'\n':
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xFDD0: // QTextBeginningOfFrame
        case 0xFDD1: // QTextEndOfFrame
            character = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return line;
}

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TMemo::AppendLine(const QString &line)
{
    QTextDocument *text = document();
    // An empty last block means the text ends with a line break (or is
    // empty); otherwise the player left text after the last break, and the
    // line goes after a break of its own.
    const bool atLineStart = text->lastBlock().length() == 1;

    const QString shown = OneLine(line);
    const QString added = atLineStart ? shown + QLatin1Char('\n') : QLatin1Char('\n') + shown;

    QTextCursor end(text);
    end.movePosition(QTextCursor::End);
    const QTextBlock changed = text->lastBlock();
    QAbstractTextDocumentLayout *layout = text->documentLayout();
    {
        // A document that gains a line has its layout ask for all of the
        // visible text to be repainted, though only the lines from the last
        // one down change; the scroll to the end moves the pixels of the
        // others. So the layout is heard only for the new size, which the
        // scroll bar follows, and the changed lines are repainted below.
        const QSignalBlocker quiet(layout);
        // The program's lines are not the player's edits to undo, and
        // keeping them on the undo stack would grow it for as long as the
        // game runs.
        text->setUndoRedoEnabled(false);
        end.insertText(added);
        text->setUndoRedoEnabled(true);
    }
    emit layout->documentSizeChanged(layout->documentSize());

    setTextCursor(end);
    ensureCursorVisible();
    const int top =
        static_cast<int>(blockBoundingGeometry(changed).translated(contentOffset()).top());
    viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
}
