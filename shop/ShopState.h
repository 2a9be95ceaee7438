#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Number of items on sale; an item index (0 to ItemCount - 1) selects the same
// item in every array below, in the price fields and in the captions.
inline constexpr std::size_t ItemCount = 4;

// The whole state of the game. Nothing of it is saved: every run starts from
// the same values.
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
