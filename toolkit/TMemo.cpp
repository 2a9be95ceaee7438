#include "toolkit/TMemo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

    QTextCursor end(text);
    end.movePosition(QTextCursor::End);
    // The program's lines are not the player's edits to undo, and keeping
    // them on the undo stack would grow it for as long as the game runs.
    text->setUndoRedoEnabled(false);
    end.insertText(atLineStart ? line + QLatin1Char('\n') : QLatin1Char('\n') + line);
    text->setUndoRedoEnabled(true);

    setTextCursor(end);
    ensureCursorVisible();
}
