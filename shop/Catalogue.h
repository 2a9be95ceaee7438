#pragma once

#include "shop/ShopState.h"

#include <array>
#include <string_view>

// The names of the four items as customers say them, by item index.
inline constexpr std::array<std::string_view, ItemCount> CatalogueItemNames = {
    "책", "리락쿠마문구세트", "USB지우개", "뽑기"};

// The start-up step: sets every item name, in index order.
void InitializeCatalogue(TShopState &shop);

// The finalisation step: releases the item names.
void FinalizeCatalogue(TShopState &shop);
