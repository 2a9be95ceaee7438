/*
 * Copies the fields' texts at construction and follows their changes from then on.
 */
#include "ui/PriceTexts.h"

#include "runtime/BoundForStrToInt.h"

#include <QLineEdit>

PriceTexts::PriceTexts(const std::array<QLineEdit *, ItemCount> &fields)
{
    for (std::size_t item = 0; item < ItemCount; ++item) {
        // The signal reports only later changes, so the starting text is taken here.
        Keep(item, fields[item]->text());
        connections_[item] =
            QObject::connect(fields[item], &QLineEdit::textChanged, fields[item],
                             [this, item](const QString &text) { Keep(item, text); });
    }
}

PriceTexts::~PriceTexts()
{
    // The handlers capture this object, so a field that outlives it must no longer call them.
    for (const QMetaObject::Connection &connection : connections_)
        QObject::disconnect(connection);
}

std::array<std::string_view, ItemCount> PriceTexts::Views() const
{
    return {texts_[0], texts_[1], texts_[2], texts_[3]};
}

void PriceTexts::Keep(std::size_t item, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    texts_[item] = BoundForStrToInt({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}
