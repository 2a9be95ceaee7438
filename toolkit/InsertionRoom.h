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
