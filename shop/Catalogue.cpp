/*
 * Fills the item names, and later swaps each with an empty temporary whose destruction frees the
 * text.
 */
#include "shop/Catalogue.h"

void InitializeCatalogue(TShopState &shop)
{
    for (std::size_t item = 0; item < ItemCount; ++item)
        shop.ItemName[item] = CatalogueItemNames[item];
}

void FinalizeCatalogue(TShopState &shop)
{
    for (std::string &name : shop.ItemName)
        std::string().swap(name);
}
