/*
 * Turns the price texts into numbers in the shop's state, then formats the income and the units
 * sold as captions. CaptionsOf only reads the state.
 */
#include "shop/RefreshStatus.h"

#include "runtime/IntToStr.h"
#include "runtime/StrToInt.h"

#include <cstdlib>
#include <ctime>

namespace {

std::string Caption(std::string_view prefix, std::int32_t value, std::string_view suffix)
{
    // Caption("문구세트:", 3, "번") gives "문구세트:3번".
    std::string caption(prefix);
    caption += IntToStr(value);
    caption += suffix;
    return caption;
}

} // namespace

StatusCaptions RefreshStatus(TShopState &shop,
                             const std::array<std::string_view, ItemCount> &priceTexts)
{
    // time() counts whole seconds, so refreshes within one second start rand() on the same
    // sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    for (std::size_t item = 0; item < ItemCount; ++item)
        shop.Price[item] = StrToInt(priceTexts[item]);
    return CaptionsOf(shop);
}

StatusCaptions CaptionsOf(const TShopState &shop)
{
    StatusCaptions captions;
    captions.IncomeText = Caption("수입:", shop.Income, "원");
    for (std::size_t item = 0; item < ItemCount; ++item)
        captions.SoldText[item] = Caption(Catalogue[item].CaptionPrefix, shop.Sold[item], "번");
    return captions;
}
