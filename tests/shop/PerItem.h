#pragma once

#include "shop/Catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One value for each item of the catalogue, from the few given, taken in
// turn, so that a test's values read the same whatever the catalogue's
// length.
template <typename Value> std::array<Value, ItemCount> InTurn(std::initializer_list<Value> values)
{
    std::array<Value, ItemCount> perItem{};
    for (std::size_t item = 0; item < ItemCount; ++item)
        perItem[item] = values.begin()[item % values.size()];
    return perItem;
}

// Each item's initial price, as the catalogue gives it.
inline std::array<std::int32_t, ItemCount> InitialPrices()
{
    std::array<std::int32_t, ItemCount> prices{};
    for (std::size_t item = 0; item < ItemCount; ++item)
        prices[item] = Catalogue[item].InitialPrice;
    return prices;
}

// The same as the texts that the design's price fields start with.
inline const std::array<std::string_view, ItemCount> &InitialPriceTexts()
{
    static const std::array<std::string, ItemCount> texts = [] {
        std::array<std::string, ItemCount> decimal;
        for (std::size_t item = 0; item < ItemCount; ++item)
            decimal[item] = std::to_string(Catalogue[item].InitialPrice);
        return decimal;
    }();
    static const std::array<std::string_view, ItemCount> views = [] {
        std::array<std::string_view, ItemCount> viewed;
        for (std::size_t item = 0; item < ItemCount; ++item)
            viewed[item] = texts[item];
        return viewed;
    }();
    return views;
}
