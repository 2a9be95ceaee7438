#include "toolkit/TMemo.h"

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
    // A new line makes Qt repaint all of the visible text at the next paint
    // anyway, so moving the pixels already shown for each line scrolled
    // would be lost work: the viewport stays still until the end is in view.
    viewport()->setUpdatesEnabled(false);
    // The program's lines are not the player's edits to undo, and keeping
    // them on the undo stack would grow it for as long as the game runs.
    text->setUndoRedoEnabled(false);
    end.insertText(added);
    text->setUndoRedoEnabled(true);

    setTextCursor(end);
    ensureCursorVisible();
    viewport()->setUpdatesEnabled(true);
}
