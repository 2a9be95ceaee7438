#pragma once

#include "shop/ShopState.h"

class QWidget;

// Tells a screen reader the takings after a sale, at the end of what it
// speaks of the exchange: the income and the units sold of the item just
// bought, in the words of their captions, which a player who cannot see
// them would otherwise have to go and look for.
void SayTakings(QWidget &window, const TShopState &shop);
