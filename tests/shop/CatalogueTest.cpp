#include "shop/Catalogue.h"
#include "shop/ShopState.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopState, ProgramInstanceHoldsItsInitialValuesBeforeStartUp)
{
    // No test of this program touches the shared instance, so it is as loaded.
    EXPECT_EQ(ShopState.Price, (std::array<std::int32_t, 4>{10000, 7000, 5300, 1000}));
    EXPECT_EQ(ShopState.Sold, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ShopState.Income, 0);
    EXPECT_EQ(ShopState.CurrentItem, 0);
    for (const std::string &name : ShopState.ItemName)
        EXPECT_TRUE(name.empty());
}

TEST(Catalogue, StartUpSetsTheNamesInIndexOrderAndFinalisationReleasesThem)
{
    TShopState shop = ShopState;
    InitializeCatalogue(shop);
    EXPECT_EQ(shop.ItemName,
              (std::array<std::string, 4>{"책", "리락쿠마문구세트", "USB지우개", "뽑기"}));
    EXPECT_EQ(shop.Price, ShopState.Price);

    FinalizeCatalogue(shop);
    for (const std::string &name : shop.ItemName)
        EXPECT_TRUE(name.empty());
}

} // namespace
