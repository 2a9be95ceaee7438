#pragma once

#include "shop/ShopState.h"

#include <array>
#include <string>

// The five caption texts that one status refresh produces.
struct StatusCaptions {
    std::string IncomeText;
    std::array<std::string, ItemCount> SoldText;
};
