#pragma once

#include "shop/ConversationLog.h"

class QLineEdit;

// The player's remark: the speech field's text, exactly as typed, after the
// shopkeeper's prefix, then the separator line; the field is emptied between
// the two appends.
void Speak(ConversationLog &log, QLineEdit &speechField);
