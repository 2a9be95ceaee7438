#include "ui/SpokenTakings.h"

#include "shop/RefreshStatus.h"

#include <string_view>

namespace {

QString Words(const CaptionText &caption)
{
    return QString::fromUtf8(std::string_view(caption));
}

} // namespace

QString TakingsWords(const TShopState &shop)
{
    const StatusCaptions captions = CaptionsOf(shop);
    const auto item = static_cast<std::size_t>(shop.CurrentItem);
    return Words(captions.IncomeText) + QLatin1Char(' ') + Words(captions.SoldText[item]);
}

QString StatusWords(const TShopState &shop)
{
    const StatusCaptions captions = CaptionsOf(shop);
    QString words = Words(captions.IncomeText);
    for (const CaptionText &sold : captions.SoldText)
        words += QLatin1Char(' ') + Words(sold);
    return words;
}
