#pragma once

#include "shop/ShopState.h"

#include <array>
#include <string>

// The caption texts that one status refresh produces: the income's, and the
// units sold of each item.
struct StatusCaptions {
    std::string IncomeText;
    std::array<std::string, ItemCount> SoldText;
};
