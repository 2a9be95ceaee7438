/*
 * Drives ErrorReports with failures and successes of two sources and compares the calls that reach
 * its presenter. An episode lasts from a source's first failure to its next success, and holds at
 * most one opening when the failures come through Failed. The clock is recorder.now, which the
 * tests move by hand, so a second can pass without waiting; one test instead lets the message loop
 * run until a report comes.
 */
#include "ReportRecorder.h"
#include "WaitUntil.h"

#include "toolkit/ErrorReports.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Event = ReportRecorder::Event;
using Delay = ErrorReports::Delay;

class ErrorReportsTest : public testing::Test {
protected:
    // The reports own the recorder through the unique_ptr, and the reference only looks at it. It
    // must be declared before the reports, whose initializer uses it. The clock function reads
    // recorder.now afresh on each call, so a test moves time by assigning to it.
    ErrorReportsTest()
        : recorder(*new ReportRecorder),
          reports(std::unique_ptr<ReportPresenter>(&recorder), [this] { return recorder.now; })
    {}

    ReportRecorder &recorder;
    ErrorReports reports;
    // Only the addresses of these two count, as the identities of two sources; that both hold 0
    // makes no difference.
    const int timer = 0;
    const int button = 0;
    const void *const timerId = &timer;
    const void *const buttonId = &button;
};

TEST_F(ErrorReportsTest, EventFailureIsReportedAtOnceAndOncePerEpisode)
{
    // Fifty equal failures make one Open, and the second success finds nothing left to close.
    for (int run = 0; run < 50; ++run)
        reports.Failed(buttonId, Delay::None, "bad");
    reports.Succeeded(buttonId);
    reports.Succeeded(buttonId);

    EXPECT_EQ(recorder.events,
              (std::vector<Event>{{Event::Open, buttonId, "bad"}, {Event::Close, buttonId, {}}}));
}

TEST_F(ErrorReportsTest, TimerFailureWaitsUntilItHasLastedASecond)
{
    for (; recorder.now < 1000ms; recorder.now += 10ms)
        reports.Failed(timerId, Delay::UntilPersisting, "bad");
    EXPECT_TRUE(recorder.events.empty());

    // The first of these runs comes when the clock has reached 1000 ms. The other 99 repeat the
    // same message and add no event.
    for (int tick = 0; tick < 100; ++tick, recorder.now += 10ms)
        reports.Failed(timerId, Delay::UntilPersisting, "bad");
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, timerId, "bad"}}));
}

// A failure that comes once and stays, with nothing run again, is reported
// when its second is up, as its latest run left it; a shorter one of
// another source, started before it, is not.
TEST_F(ErrorReportsTest, FailureLeftAloneIsReportedWhenItsSecondIsUp)
{
    reports.Failed(buttonId, Delay::UntilPersisting, "retyped in time");
    reports.Succeeded(buttonId);
    reports.Failed(timerId, Delay::UntilPersisting, "'a'");
    reports.Failed(timerId, Delay::UntilPersisting, "'ab'");
    EXPECT_TRUE(recorder.events.empty());

    // The test leaves recorder.now where it is and makes no further call to the reports, so the
    // report can come only from the message loop that WaitUntil runs.
    ASSERT_TRUE(WaitUntil([&] { return !recorder.events.empty(); })) << "never reported";
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, timerId, "'ab'"}}));

    // Once the report is open the delay no longer holds anything back: a new message updates it at
    // once.
    reports.Failed(timerId, Delay::UntilPersisting, "'abc'");
    reports.Succeeded(timerId);
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, timerId, "'ab'"},
                                                   {Event::Update, timerId, "'abc'"},
                                                   {Event::Close, timerId, {}}}));
}

TEST_F(ErrorReportsTest, ShortTimerFailureIsNeverShown)
{
    for (int episode = 0; episode < 5; ++episode) {
        // Each episode takes 50 runs of 10 ms, half a second. The five together take 2500 ms, so a
        // report would open if a success did not start the count anew.
        for (int tick = 0; tick < 50; ++tick, recorder.now += 10ms)
            reports.Failed(timerId, Delay::UntilPersisting, "retyping");
        reports.Succeeded(timerId);
    }
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ErrorReportsTest, DismissedReportStaysAwayUntilTheNextEpisode)
{
    reports.Failed(buttonId, Delay::None, "first");
    // The dismissal itself leaves no event. After it neither the same message nor a changed one
    // brings the report back, and the success has no open report to close; only the failure after
    // that success opens one.
    recorder.Dismiss(buttonId);
    reports.Failed(buttonId, Delay::None, "first");
    reports.Failed(buttonId, Delay::None, "changed");
    reports.Succeeded(buttonId);
    reports.Failed(buttonId, Delay::None, "again");

    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, buttonId, "first"},
                                                   {Event::Open, buttonId, "again"}}));
}

TEST_F(ErrorReportsTest, AFailureOverOnceReportedComesBackAfterADismissal)
{
    // No success ends failures of this kind, so a dismissal cannot silence the source until one
    // comes: "paint" opens again although it was the last text shown. While the report is open,
    // the repeated "paste" adds nothing and "paint" updates it.
    reports.FailedOnce(buttonId, "paste");
    reports.FailedOnce(buttonId, "paste");
    reports.FailedOnce(buttonId, "paint");
    recorder.Dismiss(buttonId);
    reports.FailedOnce(buttonId, "paint");

    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, buttonId, "paste"},
                                                   {Event::Update, buttonId, "paint"},
                                                   {Event::Open, buttonId, "paint"}}));
}

TEST_F(ErrorReportsTest, OpenReportFollowsTheLatestMessage)
{
    reports.Failed(buttonId, Delay::None, "'' is wrong");
    reports.Failed(buttonId, Delay::None, "'' is wrong");
    reports.Failed(buttonId, Delay::None, "'a' is wrong");

    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, buttonId, "'' is wrong"},
                                                   {Event::Update, buttonId, "'a' is wrong"}}));
}

TEST_F(ErrorReportsTest, SourcesHaveEpisodesOfTheirOwn)
{
    reports.Failed(buttonId, Delay::None, "button");
    // The timer first fails at 2000 ms, so its second is up at 3000 ms, whatever the button did
    // before or in between.
    recorder.now = 2000ms;
    reports.Failed(timerId, Delay::UntilPersisting, "timer");
    reports.Succeeded(buttonId);
    recorder.now = 3000ms;
    reports.Failed(timerId, Delay::UntilPersisting, "timer");

    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, buttonId, "button"},
                                                   {Event::Close, buttonId, {}},
                                                   {Event::Open, timerId, "timer"}}));
}

TEST_F(ErrorReportsTest, ModalReportStandsOutsideAnyEpisode)
{
    // The event has no source, and no success is needed to end it.
    reports.ShowModal("start-up failed");
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Modal, nullptr, "start-up failed"}}));
}

} // namespace
