#pragma once

#include "shop/ShopState.h"

#include <QMetaObject>

#include <array>
#include <string>
#include <string_view>

class QLineEdit;
class QString;

// The texts of the four price fields as the refresh reads them, in one small
// block that each field updates when its text changes, so that a tick reads
// no widget and touches only these few bytes. Each is kept in the bounded
// form that StrToInt takes exactly as it takes the field's whole text: a
// field holding megabytes costs a tick no more than a price does.
class PriceTexts {
public:
    explicit PriceTexts(const std::array<QLineEdit *, ItemCount> &fields);
    PriceTexts(const PriceTexts &) = delete;
    PriceTexts &operator=(const PriceTexts &) = delete;
    ~PriceTexts();

    // The texts in item order, valid until a field changes.
    std::array<std::string_view, ItemCount> Views() const;

private:
    void Keep(std::size_t item, const QString &text);

    std::array<std::string, ItemCount> texts_;
    std::array<QMetaObject::Connection, ItemCount> connections_;
};
