/*
 * Checks what RefreshStatus does with a shop and its price texts: the captions it returns, the
 * prices it stores, how far it gets when a text is refused, and its seeding of rand from the
 * current second. Each test works on the fixture's own copy of the shop. The tests of seeding run
 * their calls through WithinOneSecond, then compare the draws with FirstDrawAfterSeed for the
 * second it returns.
 */
#include "PerItem.h"

#include "shop/Catalogue.h"
#include "shop/RefreshStatus.h"

#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// Refers to a static inside InitialPriceTexts, so the views stay valid for the whole run.
const std::array<std::string_view, ItemCount> &DefaultTexts = InitialPriceTexts();

class RefreshStatusTest : public testing::Test {
protected:
    // The member below is copied from ShopState before this body runs, so the names go into the
    // copy.
    RefreshStatusTest() { InitializeCatalogue(shop); }

    TShopState shop = ShopState;
};

// Runs the action until it finishes within one calendar second, and returns
// that second; the tests of seeding compare against it.
template <typename Action> std::time_t WithinOneSecond(Action action)
{
    // The action runs again if the clock's second changed meanwhile, so it must bear repeating;
    // what it leaves behind comes from its last pass.
    for (;;) {
        const std::time_t before = std::time(nullptr);
        action();
        if (std::time(nullptr) == before)
            return before;
    }
}

int FirstDrawAfterSeed(std::time_t second)
{
    // Seeds the generator that the whole program shares, so a test has to save its own draws
    // before calling this.
    std::srand(static_cast<unsigned>(second));
    return std::rand();
}

// Each item's units-sold caption: its prefix, the count, "번".
std::array<std::string, ItemCount>
SoldCaptions(const std::array<std::string_view, ItemCount> &counts)
{
    std::array<std::string, ItemCount> captions;
    for (std::size_t item = 0; item < ItemCount; ++item)
        captions[item] =
            std::string(Catalogue[item].CaptionPrefix) + std::string(counts[item]) + "번";
    return captions;
}

TEST_F(RefreshStatusTest, BuildsTheCaptionsWithColonsAndNoBlanks)
{
    const StatusCaptions captions = RefreshStatus(shop, DefaultTexts);
    EXPECT_EQ(captions.IncomeText, "수입:0원");
    EXPECT_EQ(captions.SoldText, SoldCaptions(InTurn<std::string_view>({"0"})));
    // Written out in full because SoldCaptions takes its prefixes from the catalogue and would
    // follow a wrong one there.
    EXPECT_EQ(captions.SoldText[1], "문구세트:0번")
        << "the stationery set's caption is shorter than its name";
}

TEST_F(RefreshStatusTest, CaptionsShowTheCountersIncludingNegativeOnes)
{
    shop.Income = std::numeric_limits<std::int32_t>::min();
    shop.Sold = InTurn<std::int32_t>({12, 3, 0, 2147483647});
    const StatusCaptions captions = RefreshStatus(shop, DefaultTexts);
    EXPECT_EQ(captions.IncomeText, "수입:-2147483648원");
    EXPECT_EQ(captions.SoldText,
              SoldCaptions(InTurn<std::string_view>({"12", "3", "0", "2147483647"})));
}

TEST_F(RefreshStatusTest, StoresEveryPriceAndTouchesNothingElse)
{
    shop.Income = 77;
    shop.Sold = InTurn<std::int32_t>({1, 2, 3, 4});
    shop.CurrentItem = 2;
    RefreshStatus(shop, InTurn<std::string_view>({"007", "-250", "0", "+12"}));
    EXPECT_EQ(shop.Price, InTurn<std::int32_t>({7, -250, 0, 12}));
    EXPECT_EQ(shop.Income, 77);
    EXPECT_EQ(shop.Sold, InTurn<std::int32_t>({1, 2, 3, 4}));
    EXPECT_EQ(shop.CurrentItem, 2);
    EXPECT_EQ(shop.ItemName[1], "리락쿠마문구세트");
}

TEST_F(RefreshStatusTest, FailureStopsAtTheFieldAfterStoringTheEarlierPrices)
{
    // The first text, "800", is stored and the empty second one is refused, so 1, 2, 3, 4 becomes
    // 800, 2, 3, 4. The "600" of the later fields must not appear.
    shop.Price = InTurn<std::int32_t>({1, 2, 3, 4});
    std::array<std::int32_t, ItemCount> expected = shop.Price;
    expected[0] = 800;
    std::array<std::string_view, ItemCount> texts = InTurn<std::string_view>({"600"});
    texts[0] = "800";
    texts[1] = "";
    int drawAfterFailure = 0;
    const std::time_t second = WithinOneSecond([&] {
        try {
            RefreshStatus(shop, texts);
            // ADD_FAILURE does not return, so the draw below still takes place.
            ADD_FAILURE() << "an empty price was taken";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), "'\u2068\u2069'은(는) 올바른 정수가 아닙니다.");
        }
        // Drawn right after the refusal, this equals the first draw of a fresh seed only if the
        // seeding came before the failure.
        drawAfterFailure = std::rand();
    });
    EXPECT_EQ(shop.Price, expected);
    EXPECT_EQ(drawAfterFailure, FirstDrawAfterSeed(second)) << "not re-seeded before failing";
}

TEST_F(RefreshStatusTest, FailureAtTheFirstFieldStoresNothing)
{
    std::array<std::string_view, ItemCount> texts = InTurn<std::string_view>({"1", "2", "3"});
    // The texts after the refused one are valid, yet none of them may be stored.
    texts[0] = "abc";
    EXPECT_THROW(RefreshStatus(shop, texts), Exception);
    EXPECT_EQ(shop.Price, InitialPrices());
}

TEST_F(RefreshStatusTest, TwoRefreshesInOneSecondSeedAlike)
{
    int first = 0;
    int second = 0;
    const std::time_t now = WithinOneSecond([&] {
        RefreshStatus(shop, DefaultTexts);
        first = std::rand();
        // Moves the generator further on, so that an equal draw after the second refresh shows
        // that it seeded again.
        std::rand();
        RefreshStatus(shop, DefaultTexts);
        second = std::rand();
    });
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, FirstDrawAfterSeed(now));
}

} // namespace
