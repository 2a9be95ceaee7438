#pragma once

#include "shop/ShopState.h"

#include <QString>

class QWidget;

// Tells a screen reader the takings after a sale, at the end of what it
// speaks of the exchange: the income and the units sold of the item just
// bought, in the words of their captions, which a player who cannot see
// them would otherwise have to go and look for.
void SayTakings(QWidget &window, const TShopState &shop);

// The whole status in the words of its captions, the income first, then
// the units sold of each item in the captions' order, apart by blanks.
QString StatusWords(const TShopState &shop);
