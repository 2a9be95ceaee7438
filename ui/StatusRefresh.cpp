#include "ui/StatusRefresh.h"

#include "runtime/BoundForStrToInt.h"
#include "shop/RefreshStatus.h"
#include "toolkit/TLabel.h"

#include <QLineEdit>

#include <algorithm>
#include <string_view>

StatusRefresh::StatusRefresh(const Controls &controls) : labels_(controls.captionLabels)
{
    for (std::size_t item = 0; item < ItemCount; ++item) {
        QLineEdit *field = controls.priceFields[item];
        KeepPriceText(item, field->text());
        connections_[item] =
            QObject::connect(field, &QLineEdit::textChanged, field,
                             [this, item](const QString &text) { KeepPriceText(item, text); });
    }
}

StatusRefresh::~StatusRefresh()
{
    for (const QMetaObject::Connection &connection : connections_)
        QObject::disconnect(connection);
}

void StatusRefresh::Run(TShopState &shop)
{
    std::array<std::string_view, ItemCount> texts;
    std::copy(priceTexts_.begin(), priceTexts_.end(), texts.begin());
    const StatusCaptions captions = RefreshStatus(shop, texts);
    std::array<const CaptionText *, 1 + ItemCount> shown{&captions.IncomeText};
    for (std::size_t item = 0; item < ItemCount; ++item)
        shown[1 + item] = &captions.SoldText[item];
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (std::string_view(*shown[i]) == std::string_view(written_[i]))
            continue;
        labels_[i]->SetCaptionUtf8(*shown[i]);
        written_[i] = *shown[i];
    }
}

void StatusRefresh::KeepPriceText(std::size_t item, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    priceTexts_[item] = BoundForStrToInt({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}
