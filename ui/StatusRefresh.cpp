#include "ui/StatusRefresh.h"

#include "runtime/BoundForStrToInt.h"
#include "shop/RefreshStatus.h"
#include "toolkit/TLabel.h"

#include <QLineEdit>

#include <algorithm>
#include <string_view>
#include <utility>

StatusRefresh::StatusRefresh(const Controls &controls, std::function<void()> changed)
    : labels_(controls.captionLabels), changed_(std::move(changed))
{
    for (std::size_t item = 0; item < ItemCount; ++item) {
        QLineEdit *field = controls.priceFields[item];
        KeepPriceText(item, field->text());
        connections_[item] = QObject::connect(field, &QLineEdit::textChanged, field,
                                              [this, item](const QString &text) {
                                                  KeepPriceText(item, text);
                                                  changed_();
                                              });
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

namespace {

// The part of the text that the bound can keep, taken before the text is
// converted, so that a key in a field of megabytes converts a few dozen
// characters: the sign, at most the zeros kept, and twice the characters
// kept after all the zeros (a character takes at most two UTF-16 units).
QString BoundablePart(const QString &text)
{
    const qsizetype signEnd = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    qsizetype zerosEnd = signEnd;
    while (zerosEnd < text.size() && text[zerosEnd] == u'0')
        ++zerosEnd;
    const auto keptZeros = std::min<qsizetype>(zerosEnd - signEnd, BoundKeptZeros);
    return text.left(signEnd + keptZeros) + text.mid(zerosEnd, 2 * BoundKeptCharacters);
}

} // namespace

void StatusRefresh::KeepPriceText(std::size_t item, const QString &text)
{
    const QByteArray utf8 = BoundablePart(text).toUtf8();
    priceTexts_[item] = BoundForStrToInt({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}
