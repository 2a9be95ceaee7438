// The two steps of the shop, per call, without any window.

#include "shop/ConversationLog.h"
#include "shop/RefreshStatus.h"
#include "shop/ShopState.h"
#include "shop/VisitCustomer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Takes the lines of a visit and keeps only their count, so that the visit
// is measured and not a log.
class CountingLog : public ConversationLog {
public:
    void Append(std::string_view line) override
    {
        benchmark::DoNotOptimize(line.data());
        ++lines;
    }

    long lines = 0;
};

void RefreshStatusPerCall(benchmark::State &state)
{
    TShopState shop = ShopState;
    // The design's prices, as the fields start with them.
    std::array<std::string, ItemCount> texts;
    std::array<std::string_view, ItemCount> prices;
    for (std::size_t item = 0; item < ItemCount; ++item) {
        texts[item] = std::to_string(Catalogue[item].InitialPrice);
        prices[item] = texts[item];
    }
    for (auto _ : state) {
        StatusCaptions captions = RefreshStatus(shop, prices);
        benchmark::DoNotOptimize(captions);
    }
}
BENCHMARK(RefreshStatusPerCall);

// Most calls send nobody: one in five brings a customer and five lines, as
// at the game's ticks.
void VisitCustomerPerCall(benchmark::State &state)
{
    TShopState shop = ShopState;
    CountingLog log;
    std::srand(1);
    for (auto _ : state)
        VisitCustomer(shop, log);
    state.counters["lines"] =
        benchmark::Counter(static_cast<double>(log.lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(VisitCustomerPerCall);

} // namespace
