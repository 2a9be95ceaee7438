#pragma once

#include "shop/ShopState.h"

#include <QString>
#include <QStringList>

// What a screen reader is given of one exchange of the conversation, a
// customer's visit or the player's remark: a few words that carry what
// changed, and the whole of it. Both are empty when nothing was said.
struct ExchangeWords {
    QString brief;
    QString full;
};

// The lines of an exchange as the log got them, one a line, without the
// blank line that closes it, in full and in brief alike: how a remark is
// heard, and a visit that failed part way, as far as it went.
ExchangeWords LinesHeard(const QStringList &lines);

// A customer's visit from its lines as the log got them, with the shop as
// the visit left it. In full, its lines and, after a sale, the takings in
// the captions' words ("수입:7000원 문구세트:1번"). In brief, the item as its
// caption names it, the price quoted, the customer's answer and, after a
// sale, the income: "책 10000원, 안 사요", "문구세트 7000원, 살게요! 수입
// 7000원". A second without a customer has no lines and no words.
ExchangeWords VisitHeard(const QStringList &lines, const TShopState &shop, bool sold);
