#pragma once

#include "shop/ShopState.h"
#include "shop/StatusCaptions.h"

#include <array>
#include <string_view>

// Re-seeds rand() from the clock, takes the four price texts (in item order)
// into shop.Price and builds the captions from the income and the units sold.
// A text that is not an integer raises an Exception: the prices before it are
// stored, it and the later ones keep their values, and no caption is built.
StatusCaptions RefreshStatus(TShopState &shop,
                             const std::array<std::string_view, ItemCount> &priceTexts);

// The captions of the income and the units sold as the shop holds them now.
StatusCaptions CaptionsOf(const TShopState &shop);
