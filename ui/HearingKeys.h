#pragma once

#include "shop/ShopState.h"

#include <QKeySequence>

class HeardConversation;
class QWidget;

// Keys for a player who cannot see the window, the same in every control
// of it: the status key has a screen reader speak the takings and the
// wording of the announcements, the repeat key the last exchange again in
// full, the wording key switches between brief and full announcements, and
// the history keys step back and forth through every exchange of the game.
// None of them moves the focus or the caret, changes a caption or writes to
// the log; they are shortcuts, not controls. Fields use no function key, and
// Orca binds none of these without its own modifier.
namespace HearingKeys {

inline const QKeySequence Status{Qt::Key_F2};
inline const QKeySequence Repeat{Qt::Key_F3};
inline const QKeySequence Wording{Qt::Key_F4};
inline const QKeySequence Earlier{Qt::Key_F5};
inline const QKeySequence Later{Qt::Key_F6};

// Gives the window the keys; the status is the shop's at each press.
void Add(QWidget &window, const TShopState &shop, HeardConversation &heard);

} // namespace HearingKeys
