#include "ui/SpokenTakings.h"

#include "shop/RefreshStatus.h"
#include "toolkit/Announcer.h"

#include <QString>

#include <string_view>

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void SayTakings(QWidget &window, const TShopState &shop)
{
    const StatusCaptions captions = CaptionsOf(shop);
    const auto item = static_cast<std::size_t>(shop.CurrentItem);
    Announcer::Of(window).Say(ToQString(captions.IncomeText) + QLatin1Char(' ') +
                              ToQString(captions.SoldText[item]));
}
