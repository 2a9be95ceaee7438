#pragma once

#include "shop/ShopState.h"

#include <QMetaObject>

#include <array>
#include <functional>
#include <string>

class QLineEdit;
class QString;
class TLabel;

// The price text as the refresh keeps it: the field's text bounded as
// BoundForStrToInt bounds it, in UTF-8.
std::string BoundPriceText(const QString &text);

// The status refresh as the form runs it: the shop's step between the
// price fields and the caption labels, run when a price text changes and
// around each visit. Each price text is kept here, in the bounded form
// that StrToInt takes exactly as it takes the field's whole text, updated by
// the field when it changes, so that a field holding megabytes costs the
// refresh at each visit no more than a price does. The captions as last
// written are kept too, so that only a caption that changed reaches its
// label: writing and sizing the labels would be most of a refresh.
class StatusRefresh {
public:
    struct Controls {
        std::array<QLineEdit *, ItemCount> priceFields;
        // The income's label, then those of the units sold in item order.
        std::array<TLabel *, 1 + ItemCount> captionLabels;
    };

    // Changed runs, once the price text is kept, whenever a field's text
    // changes, by whatever path: the form runs the refresh then.
    StatusRefresh(const Controls &controls, std::function<void()> changed);
    StatusRefresh(const StatusRefresh &) = delete;
    StatusRefresh &operator=(const StatusRefresh &) = delete;
    ~StatusRefresh();

    // Runs RefreshStatus with the fields' texts and writes each caption that
    // differs from the one last written. An error of the refresh leaves this
    // call before any caption is written.
    void Run(TShopState &shop);

private:
    void KeepPriceText(std::size_t item, const QString &text);

    std::array<std::string, ItemCount> priceTexts_;
    std::array<std::string, 1 + ItemCount> written_;
    std::array<TLabel *, 1 + ItemCount> labels_;
    std::function<void()> changed_;
    std::array<QMetaObject::Connection, ItemCount> connections_;
};
