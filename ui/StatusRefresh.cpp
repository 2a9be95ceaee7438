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
    // The lambdas hold this object's address, so a field that outlives it must not call them any
    // more.
    for (const QMetaObject::Connection &connection : connections_)
        QObject::disconnect(connection);
}

void StatusRefresh::Run(TShopState &shop)
{
    std::array<std::string_view, ItemCount> texts;
    std::copy(priceTexts_.begin(), priceTexts_.end(), texts.begin());
    const StatusCaptions captions = RefreshStatus(shop, texts);
    std::array<const std::string *, 1 + ItemCount> shown{&captions.IncomeText};
    for (std::size_t item = 0; item < ItemCount; ++item)
        shown[1 + item] = &captions.SoldText[item];
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (*shown[i] == written_[i])
            continue;
        labels_[i]->SetCaptionUtf8(*shown[i]);
        written_[i] = *shown[i];
    }
}

namespace {

// The end of the first count characters of UTF-16 text from begin, or its
// end when fewer follow: a surrogate pair is one character, and an unpaired
// surrogate, which UTF-8 shows as one replacement character, is one too.
std::size_t EndOfUtf16Characters(std::u16string_view text, std::size_t begin, std::size_t count)
{
    std::size_t end = begin;
    for (std::size_t counted = 0; counted < count && end < text.size(); ++counted) {
        const bool pair = QChar::isHighSurrogate(text[end]) && end + 1 < text.size() &&
                          QChar::isLowSurrogate(text[end + 1]);
        end += pair ? 2 : 1;
    }
    return end;
}

// The text with each unpaired surrogate made a replacement character, one
// character in UTF-8 as in UTF-16 on every Qt: 6.4's toUtf8 writes a
// question mark for it, and 6.11's leaves it out, so that the cut would
// count characters that StrToInt never sees.
QString WithUnpairedSurrogatesReplaced(QString text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        if (pair)
            ++at;
        else if (text[at].isSurrogate())
            text[at] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

// The bound's cut, made on the field's own text before it is converted, so
// that a key in a field of megabytes converts a few dozen characters.
std::string BoundPriceText(const QString &text)
{
    const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    const BoundCut cut = CutForStrToInt(units, EndOfUtf16Characters);
    const auto at = [](std::size_t offset) { return static_cast<qsizetype>(offset); };
    QString kept = text.left(at(cut.KeptZerosEnd));
    kept.append(QStringView(text).sliced(at(cut.ZerosEnd), at(cut.End - cut.ZerosEnd)));
    const QByteArray utf8 = WithUnpairedSurrogatesReplaced(kept).toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

void StatusRefresh::KeepPriceText(std::size_t item, const QString &text)
{
    priceTexts_[item] = BoundPriceText(text);
}
