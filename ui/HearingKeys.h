#pragma once

#include "shop/ShopState.h"

#include <QKeySequence>

class QWidget;

// Keys for a player who cannot see the window, the same in every control
// of it: the status key has a screen reader speak the takings, the repeat
// key the last exchange again. Neither moves the focus, changes a caption
// or writes to the log; they are shortcuts, not controls.
namespace HearingKeys {

inline const QKeySequence Status{Qt::Key_F2};
inline const QKeySequence Repeat{Qt::Key_F3};

// Gives the window both keys; the status is the shop's at each press.
void Add(QWidget &window, const TShopState &shop);

} // namespace HearingKeys
