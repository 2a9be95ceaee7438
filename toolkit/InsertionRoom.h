#pragma once

#include <QClipboard>
#include <QtGlobal>

#include <optional>

class QEvent;
class QMimeData;

// The clipboard that the event pastes into a text editor: the clipboard for
// its keys, the primary selection for the middle button let go (where there
// is one); none for any other event. An editor reads a paste's text from
// the clipboard once, for its check of room and its insertion alike: each
// read waits for the clipboard's owner, and moves the whole text.
std::optional<QClipboard::Mode> PastedClipboard(const QEvent &event);

// How many characters the event would put into a text editor at once, but
// for a paste: a drop of text, an input method's commit; 0 for any other
// event.
qsizetype InsertedLength(const QEvent &event);

// Whether the memory that an editor takes for a text of this many
// characters can be had now, beside what it holds already: the text, an
// undo record for each character and the layout that paints it. It is
// asked for at once, then given back for the edit to take.
bool HasRoomForText(qsizetype length) noexcept;

// Refuses the event when the text it would put into an editor (InsertedLength),
// beside the characters the editor keeps, needs more memory than there is:
// the event is then reported as not done (a drop left to its source) and
// must go no further. Nothing leaves this call.
bool RefusedForWantOfRoom(QEvent &event, qsizetype keptLength) noexcept;

// Reads the clipboard's text for a paste, once; nothing when memory cannot
// hold it, beside the characters the editor keeps, and the paste is then
// reported as not done. Nothing leaves this call.
std::optional<QString> PastedText(QClipboard::Mode mode, qsizetype keptLength) noexcept;

// The same for a text an editor was handed to paste, read once.
std::optional<QString> PastedText(const QMimeData &source, qsizetype keptLength) noexcept;
