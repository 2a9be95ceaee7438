// A timer's ticks as the game's handlers get them: through the application
// object's dispatch, which reports what fails in them with the timer as the
// source, and merged while the thread is busy.

#include "ReportRecorder.h"
#include "WaitUntil.h"

#include "runtime/Exception.h"
#include "toolkit/TApplication.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Event = ReportRecorder::Event;

TEST(TTimer, FailingHandlerKeepsTickingAndIsReportedOnceItPersists)
{
    ReportRecorder &recorder = RecordReports();
    int ticks = 0;
    QTimer timer;
    OnTimer(&timer, [&] {
        ++ticks;
        throw Exception("'' is not a price");
    });
    timer.start(1ms);

    ASSERT_TRUE(WaitUntil([&] { return ticks >= 2; }));
    EXPECT_TRUE(recorder.events.empty());

    recorder.now = 1000ms;
    const int ticksBefore = ticks;
    ASSERT_TRUE(WaitUntil([&] { return ticks >= ticksBefore + 5; }));
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, &timer, "'' is not a price"}}));
}

// Each timer is the source of its own report: the one whose handler
// succeeds again closes its report, and the other's stays.
TEST(TTimer, ASuccessfulTickClosesTheReportOfItsOwnTimerAlone)
{
    ReportRecorder &recorder = RecordReports();
    bool refusing = true;
    int ticks = 0;
    QTimer refresh;
    QTimer visit;
    OnTimer(&refresh, [&] {
        ++ticks;
        if (refusing)
            throw Exception("'' is not a price");
    });
    OnTimer(&visit, [] { throw Exception("the log is full"); });
    refresh.start(1ms);
    visit.start(1ms);
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 2; }));

    recorder.now = 1000ms;
    ASSERT_TRUE(WaitUntil([&] { return recorder.events.size() >= 2; }));
    refusing = false;
    ASSERT_TRUE(WaitUntil([&] { return recorder.events.size() >= 3; }));
    visit.stop();
    ASSERT_EQ(recorder.events.size(), 3U);
    // The two opened in either order.
    const auto opened = [&](const Event &open) {
        return std::find(recorder.events.begin(), recorder.events.end() - 1, open) !=
               recorder.events.end() - 1;
    };
    EXPECT_TRUE(opened({Event::Open, &refresh, "'' is not a price"}));
    EXPECT_TRUE(opened({Event::Open, &visit, "the log is full"}));
    EXPECT_EQ(recorder.events.back(), (Event{Event::Close, &refresh, QString()}));
}

// The ticks that fell due while a handler held the thread come as one, and
// the next a whole interval later, not one after another to catch up.
TEST(TTimer, TicksThatFallDueWhileTheThreadIsBusyComeAsOne)
{
    constexpr auto interval = 20ms;
    std::vector<std::chrono::steady_clock::time_point> ticks;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    OnTimer(&timer, [&] {
        ticks.push_back(std::chrono::steady_clock::now());
        if (ticks.size() == 1)
            std::this_thread::sleep_for(10 * interval);
    });
    timer.start(interval);

    ASSERT_TRUE(WaitUntil([&] { return ticks.size() >= 3; }));
    EXPECT_GE(ticks[1] - ticks[0], 10 * interval);
    EXPECT_GE(ticks[2] - ticks[1], interval / 2)
        << "the ticks missed while the thread was busy were delivered one after another";
}

} // namespace
