#pragma once

#include "shop/ConversationLog.h"
#include "shop/ShopState.h"

// One tick of business: a customer may come, ask for an item, hear its price
// and buy it or leave. Draws from rand() only as far as the visit goes and
// never seeds it.
void VisitCustomer(TShopState &shop, ConversationLog &log);
