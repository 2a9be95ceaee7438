/*
 * Defines the program's one shop state, with its prices computed from the catalogue at compile
 * time, so no start-up code has to run before they are valid.
 */
#include "shop/ShopState.h"

namespace {

consteval std::array<std::int32_t, ItemCount> InitialPrices()
{
    std::array<std::int32_t, ItemCount> prices{};
    for (std::size_t item = 0; item < ItemCount; ++item)
        prices[item] = Catalogue[item].InitialPrice;
    return prices;
}

} // namespace

constinit TShopState ShopState{
    .Price = InitialPrices(),
    .Sold = {},
    .ItemName = {},
    .Income = 0,
    .CurrentItem = 0,
};
