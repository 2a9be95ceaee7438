#pragma once

#include "shop/Catalogue.h"

#include <array>
#include <cstdint>
#include <string>

// The whole state of the game. Nothing of it is saved: every run starts from
// the same values. Every array holds one entry per item of the catalogue.
struct TShopState {
    std::array<std::int32_t, ItemCount> Price;
    std::array<std::int32_t, ItemCount> Sold;
    std::array<std::string, ItemCount> ItemName;
    std::int32_t Income;
    std::int32_t CurrentItem;
};

// The one instance of the program. Its numbers hold their initial values from
// the moment the program is loaded; its names are set by the start-up step of
// the catalogue, before any window exists.
extern constinit TShopState ShopState;
