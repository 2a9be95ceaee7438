/*
 * Copies the catalogue's names into the shop's state and later swaps them out to free their
 * memory.
 */
#include "shop/Catalogue.h"

#include "shop/ShopState.h"

void InitializeCatalogue(TShopState &shop)
{
    for (std::size_t item = 0; item < ItemCount; ++item)
        shop.ItemName[item] = Catalogue[item].Name;
}

void FinalizeCatalogue(TShopState &shop)
{
    for (std::string &name : shop.ItemName)
        std::string().swap(name);
}
