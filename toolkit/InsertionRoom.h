#pragma once

#include <QtGlobal>

class QEvent;

// How many characters the event would put into a text editor: a paste from
// the clipboard (its keys), of the primary selection (the middle button let
// go, where there is one), a drop of text, an input method's commit; 0 for
// any other event. It reads the clipboard, which may run out of memory.
qsizetype InsertedLength(const QEvent &event);

// Whether the memory that an editor takes for a text of this many
// characters can be had now, beside what it holds already: the text, an
// undo record for each character and the layout that paints it. It is
// asked for at once, then given back for the edit to take.
bool HasRoomForText(qsizetype length) noexcept;

// Refuses the event when the text it would put into an editor, beside the
// characters the editor keeps, needs more memory than there is: the event
// is then reported as not done (a drop left to its source) and must go no
// further. Nothing leaves this call.
bool RefusedForWantOfRoom(QEvent &event, qsizetype keptLength) noexcept;
