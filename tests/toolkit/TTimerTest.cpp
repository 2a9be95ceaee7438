#include "ReportRecorder.h"
#include "WaitUntil.h"

#include "runtime/Exception.h"
#include "toolkit/TTimer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Event = ReportRecorder::Event;

struct Interval {
    int designed;
    int delivered;
};

void PrintTo(const Interval &interval, std::ostream *out)
{
    *out << interval.designed << " ms";
}

class TTimerResolution : public testing::TestWithParam<Interval> {};

TEST_P(TTimerResolution, ShortIntervalsAreDeliveredEvery10Ms)
{
    const auto nothing = [] {};
    TTimer timer(GetParam().designed, nothing, nullptr);
    EXPECT_EQ(timer.Interval(), GetParam().designed);
    EXPECT_EQ(timer.DeliveredInterval(), GetParam().delivered);
    EXPECT_TRUE(timer.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Intervals, TTimerResolution,
                         testing::Values(Interval{1, 10}, Interval{9, 10}, Interval{10, 10},
                                         Interval{1000, 1000}),
                         [](const testing::TestParamInfo<Interval> &test) {
                             return "Every" + std::to_string(test.param.designed) + "Ms";
                         });

TEST(TTimer, FailingHandlerKeepsTickingAndIsReportedOnceItPersists)
{
    ReportRecorder &recorder = RecordReports();
    int ticks = 0;
    TTimer timer(
        1,
        [&] {
            ++ticks;
            throw Exception("'' is not a price");
        },
        nullptr);

    ASSERT_TRUE(WaitUntil([&] { return ticks >= 2; }));
    EXPECT_TRUE(recorder.events.empty());

    recorder.now = 1000ms;
    const int ticksBefore = ticks;
    ASSERT_TRUE(WaitUntil([&] { return ticks >= ticksBefore + 5; }));
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, &timer, "'' is not a price"}}));
}

TEST(TTimer, DisabledTimerDoesNotTick)
{
    int ticks = 0;
    const auto tick = [&] { ++ticks; };
    TTimer timer(1, tick, nullptr);
    timer.SetEnabled(false);
    EXPECT_FALSE(WaitUntil([&] { return ticks > 0; }, 100));
}

TEST(TTimer, SingleShotTicksOnceEachTimeItIsEnabled)
{
    int ticks = 0;
    int ticksOfTheWitness = 0;
    const auto countTick = [&] { ++ticks; };
    TTimer once(1, countTick, nullptr, TTimer::Repeat::Once);
    // A timer of the same interval, which ticks on as the first would have.
    const auto countTickOfTheWitness = [&] { ++ticksOfTheWitness; };
    TTimer witness(1, countTickOfTheWitness, nullptr);

    ASSERT_TRUE(WaitUntil([&] { return ticksOfTheWitness >= 5; }));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(once.Enabled());

    once.SetEnabled(true);
    const int witnessed = ticksOfTheWitness;
    ASSERT_TRUE(WaitUntil([&] { return ticksOfTheWitness >= witnessed + 5; }));
    EXPECT_EQ(ticks, 2);
}

TEST(TTimer, IsKnownToQtAsATimerOfItsOwnClass)
{
    QObject owner;
    const auto nothing = [] {};
    const auto *timer = new TTimer(10, nothing, &owner);
    EXPECT_STREQ(timer->metaObject()->className(), "TTimer");
    EXPECT_TRUE(owner.findChild<QObject *>()->inherits("TTimer"));
}

} // namespace
