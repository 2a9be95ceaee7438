#include "ReportRecorder.h"

#include "runtime/Exception.h"
#include "toolkit/TApplication.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using Event = ReportRecorder::Event;

struct Escaping {
    const char *what;
    std::function<void()> raise;
    QString message;
};

class DispatchReports : public testing::TestWithParam<Escaping> {};

TEST_P(DispatchReports, TheMessageOfWhatLeavesTheHandler)
{
    ReportRecorder &recorder = RecordReports();
    const int source = 0;
    Application->Dispatch(&source, ErrorReports::Delay::None, GetParam().raise);
    EXPECT_EQ(recorder.events, (std::vector<Event>{{Event::Open, &source, GetParam().message}}));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DispatchReports,
    testing::Values(Escaping{"OurException", [] { throw Exception("가격이 틀렸습니다"); },
                             "가격이 틀렸습니다"},
                    Escaping{"StandardException", [] { throw std::runtime_error("out of range"); },
                             "out of range"},
                    Escaping{"AnythingElse", [] { throw 42; }, ""}),
    [](const testing::TestParamInfo<Escaping> &test) { return test.param.what; });

TEST(Dispatch, SuccessEndsTheEpisodeOfItsSource)
{
    ReportRecorder &recorder = RecordReports();
    const int source = 0;
    bool fail = true;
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

} // namespace
