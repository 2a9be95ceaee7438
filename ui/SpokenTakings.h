#pragma once

#include "shop/ShopState.h"

#include <QString>

// The takings after a sale, as a screen reader hears them at the end of the
// whole exchange: the income and the units sold of the item just bought, in
// the words of their captions, which a player who cannot see them would
// otherwise have to go and look for.
QString TakingsWords(const TShopState &shop);

// The whole status in the words of its captions, the income first, then
// the units sold of each item in the captions' order, apart by blanks.
QString StatusWords(const TShopState &shop);
