#pragma once

#include "shop/CaptionText.h"
#include "shop/ShopState.h"

#include <array>

// The five caption texts that one status refresh produces.
struct StatusCaptions {
    CaptionText IncomeText;
    std::array<CaptionText, ItemCount> SoldText;
};
