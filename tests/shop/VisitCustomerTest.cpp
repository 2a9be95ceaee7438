/*
 * Runs VisitCustomer on a seeded rand() and checks what it logs, books and draws. Each case
 * searches for a seed by the draws it yields, seeds the generator with it, runs the visit on the
 * fixture's own shop and log, and compares both afterwards. The search itself calls srand, so it
 * has to finish before the seeding that the visit depends on.
 */
#include "RecordingLog.h"
#include "Seeds.h"

#include "shop/Catalogue.h"
#include "shop/VisitCustomer.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using NamedCases::PrintTo;

// The shop is a copy of ShopState, filled by InitializeCatalogue once the members exist.
// GoogleTest builds a new fixture for each test, so bookings and log lines don't carry over from
// one case to the next.
class VisitCustomerTest : public testing::Test {
protected:
    VisitCustomerTest() { InitializeCatalogue(shop); }

    // Runs one visit with the generator freshly seeded, as after a refresh,
    // and returns how many numbers the visit drew.
    int VisitAfterSeed(unsigned seed)
    {
        std::srand(seed);
        VisitCustomer(shop, log);
        // The number that follows the visit shows how far it got: DrawsTaken replays the seed and
        // returns the index where that number first appears, so 3 after three draws. It gives -1
        // if none of the first 16 matches.
        return DrawsTaken(seed, std::rand());
    }

    TShopState shop = ShopState;
    RecordingLog log;
};

TEST_F(VisitCustomerTest, NoCustomerDrawsOnceAndChangesNothing)
{
    // Remainder 1 is left out because it is the one with which SeedForCustomer makes a customer
    // come.
    for (int remainder : {0, 2, 3, 4}) {
        const unsigned seed = SeedWhere([=](const Draws &d) { return d.first % 5 == remainder; });
        shop.CurrentItem = 3;
        const TShopState before = shop;

        EXPECT_EQ(VisitAfterSeed(seed), 1) << "remainder " << remainder;
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(shop.Price, before.Price);
        EXPECT_EQ(shop.Sold, before.Sold);
        EXPECT_EQ(shop.Income, before.Income);
        EXPECT_EQ(shop.CurrentItem, 3);
    }
}

struct Exchange {
    const char *name;
    int item;
    bool buys;
    std::vector<std::string> lines;
};

class VisitCustomerExchange : public VisitCustomerTest,
                              public testing::WithParamInterface<Exchange> {};

TEST_P(VisitCustomerExchange, AppendsFiveLinesAndBooksOnlyASale)
{
    const Exchange &exchange = GetParam();
    const auto item = static_cast<std::size_t>(exchange.item);
    // Starting above zero shows that a sale adds to the totals instead of setting them: item 1 at
    // 7000 ends with an income of 7500 and 3 sold, while a refusal leaves 500 and 2.
    shop.Income = 500;
    shop.Sold[item] = 2;

    EXPECT_EQ(VisitAfterSeed(SeedForCustomer(exchange.item, exchange.buys)), 3);

    EXPECT_EQ(log.lines, exchange.lines);
    EXPECT_EQ(shop.CurrentItem, exchange.item);
    EXPECT_EQ(shop.Income, exchange.buys ? 500 + shop.Price[item] : 500);
    EXPECT_EQ(shop.Sold[item], exchange.buys ? 3 : 2);
    for (std::size_t other = 0; other < ItemCount; ++other) {
        if (other != item) {
            EXPECT_EQ(shop.Sold[other], 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, VisitCustomerExchange,
    testing::Values(
        Exchange{"BookRefused",
                 0,
                 false,
                 {"손님:저기요, 책를 사고 싶은데...", "나:아, 그거요? 10000원입니다.",
                  "손님:안 사요", "나:다른 손님은 언제 올까...", " "}},
        Exchange{"StationerySetBought",
                 1,
                 true,
                 {"손님:저기요, 리락쿠마문구세트를 사고 싶은데...", "나:아, 그거요? 7000원입니다.",
                  "손님:살게요!", "나:다른 손님은 언제 올까...", " "}},
        Exchange{"UsbEraserBought",
                 2,
                 true,
                 {"손님:저기요, USB지우개를 사고 싶은데...", "나:아, 그거요? 5300원입니다.",
                  "손님:살게요!", "나:다른 손님은 언제 올까...", " "}},
        Exchange{"CapsuleMachineRefused",
                 3,
                 false,
                 {"손님:저기요, 뽑기를 사고 싶은데...", "나:아, 그거요? 1000원입니다.",
                  "손님:안 사요", "나:다른 손님은 언제 올까...", " "}}),
    NamedCases::CaseName);

struct PricedSale {
    const char *name;
    std::int32_t price;
    std::int32_t incomeBefore;
    const char *quote;
    std::int32_t incomeAfter;
};

class VisitCustomerPricedSale : public VisitCustomerTest,
                                public testing::WithParamInterface<PricedSale> {};

TEST_P(VisitCustomerPricedSale, QuotesThePriceAndAddsItWrapping)
{
    const PricedSale &sale = GetParam();
    shop.Price[2] = sale.price;
    shop.Income = sale.incomeBefore;

    VisitAfterSeed(SeedForCustomer(2, true));

    // An assertion that ends the test here, since the next line reads the second element.
    ASSERT_EQ(log.lines.size(), 5U);
    EXPECT_EQ(log.lines[1], sale.quote);
    EXPECT_EQ(shop.Income, sale.incomeAfter);
    EXPECT_EQ(shop.Sold[2], 1);
}

// The sums wrap modulo 2^32: the largest value plus 1 becomes the smallest, twice the largest is
// 4294967294, which reads as -2, and the smallest minus 1 becomes the largest. A negative price is
// quoted with its sign and lowers the income, 1000 - 300 = 700.
INSTANTIATE_TEST_SUITE_P(
    Prices, VisitCustomerPricedSale,
    testing::Values(
        PricedSale{"Zero", 0, 1234, "나:아, 그거요? 0원입니다.", 1234},
        PricedSale{"Negative", -300, 1000, "나:아, 그거요? -300원입니다.", 700},
        PricedSale{"OnePastTheLargestIncome", 1, std::numeric_limits<std::int32_t>::max(),
                   "나:아, 그거요? 1원입니다.", std::numeric_limits<std::int32_t>::min()},
        PricedSale{"LargestOnTheLargestIncome", std::numeric_limits<std::int32_t>::max(),
                   std::numeric_limits<std::int32_t>::max(), "나:아, 그거요? 2147483647원입니다.",
                   -2},
        PricedSale{"MinusOneOnTheSmallestIncome", -1, std::numeric_limits<std::int32_t>::min(),
                   "나:아, 그거요? -1원입니다.", std::numeric_limits<std::int32_t>::max()}),
    NamedCases::CaseName);

TEST_F(VisitCustomerTest, SoldCountWrapsLikeTheIncome)
{
    shop.Sold[0] = std::numeric_limits<std::int32_t>::max();
    VisitAfterSeed(SeedForCustomer(0, true));
    EXPECT_EQ(shop.Sold[0], std::numeric_limits<std::int32_t>::min());
}

TEST_F(VisitCustomerTest, RefusalLeavesCurrentItemAtTheAskedItemForLaterEmptyVisits)
{
    VisitAfterSeed(SeedForCustomer(3, false));
    // This visit brings no customer, so the five lines and the item must still be those of the
    // refusal before it.
    VisitAfterSeed(SeedWhere([](const Draws &d) { return d.first % 5 == 0; }));
    EXPECT_EQ(shop.CurrentItem, 3);
    EXPECT_EQ(log.lines.size(), 5U);
}

TEST_F(VisitCustomerTest, SameSeedRepeatsTheOutcomeAndContinuingDrawsDoNot)
{
    const unsigned seed = SeedForCustomer(1, true);
    VisitAfterSeed(seed);
    VisitAfterSeed(seed);
    EXPECT_EQ(shop.Sold[1], 2);
    EXPECT_EQ(shop.Income, 2 * 7000);
    ASSERT_EQ(log.lines.size(), 10U);
    EXPECT_TRUE(std::equal(log.lines.begin(), log.lines.begin() + 5, log.lines.begin() + 5));
}

// A log that fails stops the visit there: no later line, no later booking.
struct FailingAppend {
    const char *name;
    // Counts appends from 1, so one line fewer is kept. The rows place the booking between the
    // third and fourth append: failing at 3 leaves income and count at 0, failing at 4 leaves
    // 10000 and 1.
    int failAt;
    std::size_t linesKept;
    std::int32_t income;
    std::int32_t sold;
};

class VisitCustomerFailingLog : public VisitCustomerTest,
                                public testing::WithParamInterface<FailingAppend> {};

TEST_P(VisitCustomerFailingLog, StopsWhereTheAppendFailed)
{
    const FailingAppend &failing = GetParam();
    log.failAt = failing.failAt;
    std::srand(SeedForCustomer(0, true));

    EXPECT_THROW(VisitCustomer(shop, log), Exception);

    EXPECT_EQ(log.lines.size(), failing.linesKept);
    EXPECT_EQ(shop.CurrentItem, 0);
    EXPECT_EQ(shop.Income, failing.income);
    EXPECT_EQ(shop.Sold[0], failing.sold);
}

INSTANTIATE_TEST_SUITE_P(Appends, VisitCustomerFailingLog,
                         testing::Values(FailingAppend{"FirstLine", 1, 0, 0, 0},
                                         FailingAppend{"ThirdLine", 3, 2, 0, 0},
                                         FailingAppend{"FourthLine", 4, 3, 10000, 1},
                                         FailingAppend{"FifthLine", 5, 4, 10000, 1}),
                         NamedCases::CaseName);

} // namespace
