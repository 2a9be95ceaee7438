/*
 * Builds spoken text from the captions CaptionsOf makes of the shop's state, without reading a
 * label.
 */
#include "ui/SpokenTakings.h"

#include "shop/RefreshStatus.h"

#include <string>

namespace {

QString Words(const std::string &caption)
{
    return QString::fromStdString(caption);
}

} // namespace

QString TakingsWords(const TShopState &shop)
{
    const StatusCaptions captions = CaptionsOf(shop);
    // CurrentItem indexes SoldText unchecked, so it must be a valid item, and still the one just
    // sold.
    const auto item = static_cast<std::size_t>(shop.CurrentItem);
    return Words(captions.IncomeText) + QLatin1Char(' ') + Words(captions.SoldText[item]);
}

QString StatusWords(const TShopState &shop)
{
    const StatusCaptions captions = CaptionsOf(shop);
    QString words = Words(captions.IncomeText);
    for (const std::string &sold : captions.SoldText)
        words += QLatin1Char(' ') + Words(sold);
    return words;
}
