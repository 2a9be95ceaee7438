/*
 * Runs handlers through Application->Dispatch and checks what reaches the report presenter: what a
 * handler throws opens a report under the address of its source, and a later run that returns
 * closes it. A last group makes the presenter itself throw and checks that nothing leaves the
 * Dispatch. The tests share the one Application, so each puts in the presenter it needs, by
 * RecordReports or UseReports, before it dispatches.
 */
#include "ReportRecorder.h"

#include "runtime/Exception.h"
#include "toolkit/TApplication.h"

#include "NamedCases.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using NamedCases::PrintTo;

using Event = ReportRecorder::Event;
using namespace std::chrono_literals;

// One thing a handler may throw, with the text its report must carry. The throw is wrapped in a
// function because the thrown types have no common base: one case throws an int.
struct Escaping {
    const char *name;
    std::function<void()> raise;
    QString message;
};

class DispatchReports : public testing::TestWithParam<Escaping> {};

TEST_P(DispatchReports, TheMessageOfWhatLeavesTheHandler)
{
    ReportRecorder &recorder = RecordReports();
    const int source = 0;
    // With Delay::None the report opens within this call, so the events can be compared without
    // running the message loop.
    Application->Dispatch(&source, ErrorReports::Delay::None, GetParam().raise);
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, &source, GetParam().message}}));
}

// The first two cases keep the text they were thrown with. The bad_alloc gets a fixed sentence
// although it has a what() of its own, and so does the 42, which has none.
INSTANTIATE_TEST_SUITE_P(
    Errors, DispatchReports,
    testing::Values(Escaping{"OurException", [] { throw Exception("가격이 틀렸습니다"); },
                             "가격이 틀렸습니다"},
                    Escaping{"StandardException", [] { throw std::runtime_error("out of range"); },
                             "out of range"},
                    Escaping{"MemoryRanOut", [] { throw std::bad_alloc(); },
                             QStringLiteral("메모리가 부족하여 하던 일을 하지 못했습니다.")},
                    Escaping{"AnythingElse", [] { throw 42; },
                             QStringLiteral("알 수 없는 오류로 하던 일을 하지 못했습니다.")}),
    NamedCases::CaseName);

TEST(Dispatch, SuccessEndsTheEpisodeOfItsSource)
{
    ReportRecorder &recorder = RecordReports();
    const int source = 0;
    bool fail = true;
    // The flag is captured by reference: clearing it makes the same handler return on its second
    // run.
    const auto handler = [&] {
        if (fail)
            throw Exception("bad");
    };
    Application->Dispatch(&source, ErrorReports::Delay::None, handler);
    fail = false;
    Application->Dispatch(&source, ErrorReports::Delay::None, handler);

    EXPECT_EQ(recorder.events,
              (std::vector<Event>{{Event::Open, &source, "bad"}, {Event::Close, &source, {}}}));
}

TEST(Dispatch, ClickedButtonRunsItsHandlerThroughTheDispatch)
{
    ReportRecorder &recorder = RecordReports();
    QPushButton button;
    int clicks = 0;
    // The events below name the button's own address as the source, so the second click, which
    // returns, closes the report of the first.
    OnEvent(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw Exception("first click fails");
    });

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, &button, "first click fails"},
                                                   {Event::Close, &button, {}}}));
}

// Opening or closing a report fails, as it would for want of memory.
struct FailingStep {
    const char *name;
    bool openFails;
    bool closeFails;
    // What must follow "Unreported error: " in the standard error output.
    std::string noted;
};

class FailingPresenter : public ReportPresenter {
public:
    explicit FailingPresenter(const FailingStep &step) : step_(step) {}

    void ShowModal(const QString &) override {}
    void Open(ReportId, const QString &) override
    {
        if (step_.openFails)
            throw std::bad_alloc();
    }
    void Update(ReportId, const QString &) override {}
    void Close(ReportId) override
    {
        if (step_.closeFails)
            throw std::bad_alloc();
    }

private:
    FailingStep step_;
};

class DispatchWhenTheReportFails : public testing::TestWithParam<FailingStep> {
protected:
    void SetUp() override
    {
        Application->UseReports(std::make_unique<FailingPresenter>(GetParam()), [] { return 0ms; });
    }
    // The Application outlives the test, so the failing presenter must not stay in it for the next
    // one.
    void TearDown() override { RecordReports(); }
};

TEST_P(DispatchWhenTheReportFails, NothingLeavesTheDispatchAndTheFailureIsNoted)
{
    const int source = 0;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Application->Dispatch(&source, ErrorReports::Delay::None,
                                          [] { throw Exception("가격이 틀렸습니다"); }));
    // This run succeeds, which is what leads to Close; the run before it leads to Open. When Open
    // throws, the handler's own message is noted, and when Close throws, the what() of that
    // exception.
    EXPECT_NO_THROW(Application->Dispatch(&source, ErrorReports::Delay::None, [] {}));
    const std::string noted = testing::internal::GetCapturedStderr();
    EXPECT_NE(noted.find("Unreported error: " + GetParam().noted + "\n"), std::string::npos)
        << noted;
}

INSTANTIATE_TEST_SUITE_P(Steps, DispatchWhenTheReportFails,
                         testing::Values(FailingStep{"Opening", true, false, "가격이 틀렸습니다"},
                                         FailingStep{"Closing", false, true,
                                                     std::bad_alloc().what()}),
                         NamedCases::CaseName);

} // namespace
