#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

struct TShopState;

// One item on sale. Every field has to be given: an entry that leaves one
// out does not compile.
struct CatalogueItem {
    consteval CatalogueItem(std::string_view name, std::string_view captionPrefix,
                            std::int32_t initialPrice)
        : Name(name), CaptionPrefix(captionPrefix), InitialPrice(initialPrice)
    {}

    // As customers say it in the conversation.
    std::string_view Name;
    // What its units-sold caption begins with; item 1's is shorter than its
    // name.
    std::string_view CaptionPrefix;
    // In won, as the design's price field starts with it.
    std::int32_t InitialPrice;
};

// The items on sale, by item index. Everything that has one of something per
// item takes its length from here; the pictures and the controls of each
// item are the form's (ui/Unit1.ui).
inline constexpr CatalogueItem Catalogue[] = {
    {"책", "책:", 10000},
    {"리락쿠마문구세트", "문구세트:", 7000},
    {"USB지우개", "USB지우개:", 5300},
    {"뽑기", "뽑기:", 1000},
};

// Number of items on sale; an item index (0 to ItemCount - 1) selects the same
// item in every array of the shop's state, in the price fields and in the
// captions.
inline constexpr std::size_t ItemCount = std::size(Catalogue);

// The start-up step: sets every item name, in index order.
void InitializeCatalogue(TShopState &shop);

// The finalisation step: releases the item names.
void FinalizeCatalogue(TShopState &shop);
