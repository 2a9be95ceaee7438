/*
 * Logs the remark before clearing the field it is read from.
 */
#include "ui/Speak.h"

#include <QLineEdit>

void Speak(ConversationLog &log, QLineEdit &speechField)
{
    log.Append("나:" + speechField.text().toStdString());
    speechField.clear();
    log.Append(" ");
}
