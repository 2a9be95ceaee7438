/*
 * Builds the captions afresh from the shop's state and speaks the income and the current item's
 * sales as one phrase.
 */
#include "ui/SpokenTakings.h"

#include "shop/RefreshStatus.h"
#include "toolkit/Announcer.h"

#include <QString>

#include <string_view>

void SayTakings(QWidget &window, const TShopState &shop)
{
    const StatusCaptions captions = CaptionsOf(shop);
    // This must be a valid index into SoldText.
    const auto item = static_cast<std::size_t>(shop.CurrentItem);
    Announcer::Of(window).Say(QString::fromUtf8(std::string_view(captions.IncomeText)) +
                              QLatin1Char(' ') +
                              QString::fromUtf8(std::string_view(captions.SoldText[item])));
}
