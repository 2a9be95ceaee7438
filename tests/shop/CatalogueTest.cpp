/*
 * Compares the catalogue with a table written out by hand, then follows the shop's state from its
 * loaded values through InitializeCatalogue and FinalizeCatalogue. The shared ShopState is only
 * read here; the test that changes a shop works on a copy.
 */
#include "PerItem.h"

#include "shop/Catalogue.h"
#include "shop/ShopState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The items that the game sells, in their order.
struct DescribedItem {
    const char *name;
    const char *captionPrefix;
    std::int32_t initialPrice;
};

const DescribedItem Described[] = {
    {"책", "책:", 10000},
    {"리락쿠마문구세트", "문구세트:", 7000},
    {"USB지우개", "USB지우개:", 5300},
    {"뽑기", "뽑기:", 1000},
};

TEST(Catalogue, HoldsTheItemsOfTheGameInTheirOrder)
{
    // Has to be an ASSERT: the loop below indexes the table by ItemCount and would read past its
    // end if the catalogue were longer.
    ASSERT_EQ(ItemCount, std::size(Described))
        << "the game sells the items of this table: an item added to the catalogue is added "
           "here too, with the rest of CONTRIBUTING.md's Adding an item";
    for (std::size_t item = 0; item < ItemCount; ++item) {
        EXPECT_EQ(Catalogue[item].Name, Described[item].name) << "item " << item;
        EXPECT_EQ(Catalogue[item].CaptionPrefix, Described[item].captionPrefix) << "item " << item;
        EXPECT_EQ(Catalogue[item].InitialPrice, Described[item].initialPrice) << "item " << item;
    }
}

TEST(ShopState, ProgramInstanceHoldsItsInitialValuesBeforeStartUp)
{
    // No test of this program touches the shared instance, so it is as loaded.
    EXPECT_EQ(ShopState.Price, InitialPrices());
    EXPECT_EQ(ShopState.Sold, InTurn<std::int32_t>({0}));
    EXPECT_EQ(ShopState.Income, 0);
    EXPECT_EQ(ShopState.CurrentItem, 0);
    for (const std::string &name : ShopState.ItemName)
        EXPECT_TRUE(name.empty());
}

TEST(Catalogue, StartUpSetsTheNamesInIndexOrderAndFinalisationReleasesThem)
{
    // The copy keeps the shared instance as loaded, so the tests can run in either order.
    TShopState shop = ShopState;
    InitializeCatalogue(shop);
    for (std::size_t item = 0; item < ItemCount; ++item)
        EXPECT_EQ(shop.ItemName[item], Catalogue[item].Name) << "item " << item;
    // Setting the names must leave the prices as they were.
    EXPECT_EQ(shop.Price, ShopState.Price);

    FinalizeCatalogue(shop);
    for (const std::string &name : shop.ItemName)
        EXPECT_TRUE(name.empty());
}

} // namespace
