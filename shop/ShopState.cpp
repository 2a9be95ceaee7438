/*
 * Constant-initialized, so even code that runs before main sees these prices.
 */
#include "shop/ShopState.h"

constinit TShopState ShopState{
    .Price = {10000, 7000, 5300, 1000},
    .Sold = {0, 0, 0, 0},
    .ItemName = {},
    .Income = 0,
    .CurrentItem = 0,
};
