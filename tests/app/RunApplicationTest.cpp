/*
 * Runs RunApplication with small throwaway forms and checks its exit status, the reports it makes
 * and the windows it leaves. The fixture sets up the platform, the application object and the
 * report recorder before each test body. Forms that throw while being built must give status 1 and
 * a report. Forms that get as far as the event loop close themselves by timer and must give status
 * 0.
 */
#include "ReportRecorder.h"

#include "app/ProcessSettings.h"
#include "app/RunApplication.h"
#include "runtime/Exception.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Event = ReportRecorder::Event;

// The program's start: the application object first, the reports recorded.
class RunApplicationTest : public testing::Test {
protected:
    RunApplicationTest()
    {
        // Qt reads this variable when the application object is built, so it has to be set first.
        // A platform chosen by the environment is kept.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application =
            std::make_unique<TApplication>(settings.QtArgumentCount(), settings.QtArguments());
        reports = &RecordReports();
    }

    static bool AnyWindowShown()
    {
        // Hidden top-level widgets may remain, so only visible ones count.
        for (const QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                return true;
        return false;
    }

    // Declared before the application, so destroyed after it: Qt goes on using the arguments it
    // was given for as long as the application object lives.
    ProcessSettings settings;
    std::unique_ptr<TApplication> application;
    ReportRecorder *reports = nullptr;
};

struct UnreadableDesign : QWidget {
    UnreadableDesign() { throw Exception("JPEG error #42"); }
};

struct BrokenForm : QWidget {
    BrokenForm() { throw std::runtime_error("internal detail"); }
};

TEST_F(RunApplicationTest, FailedCreationGivesOneReportNoWindowAndStatus1)
{
    QPointer<UnreadableDesign> form;
    EXPECT_EQ(RunApplication(form), 1);
    EXPECT_EQ(reports->events, (std::vector<Event>{{Event::Modal, nullptr, "JPEG error #42"}}));
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(AnyWindowShown());
}

struct FormWithoutMemory : QWidget {
    FormWithoutMemory() { throw std::bad_alloc(); }
};

// Both runs share the fixture's recorder, so the list must hold the two reports in order, and
// "internal detail" must appear in neither.
TEST_F(RunApplicationTest, AnythingButAnExceptionIsReportedByItsKindAlone)
{
    QPointer<BrokenForm> form;
    EXPECT_EQ(RunApplication(form), 1);
    QPointer<FormWithoutMemory> formWithoutMemory;
    EXPECT_EQ(RunApplication(formWithoutMemory), 1);
    EXPECT_EQ(reports->events,
              (std::vector<Event>{
                  {Event::Modal, nullptr, QStringLiteral("알 수 없는 오류로 게임을 끝냅니다.")},
                  {Event::Modal, nullptr, QStringLiteral("메모리가 부족하여 게임을 끝냅니다.")}}));
}

// Closes itself once its own timer has ticked through a handler that fails
// every time.
struct FailingForm : QWidget {
    FailingForm()
    {
        auto *failing = new QTimer(this);
        OnTimer(failing, [this] {
            // Counted before the throw, so that failed ticks count too.
            ++failures;
            throw Exception("every tick fails");
        });
        failing->start(1);
        auto *closing = new QTimer(this);
        OnTimer(closing, [this] {
            // Looked at every 10 ms, so more than 20 failures may have gathered by the close; the
            // test therefore asks for at least 20.
            if (failures >= 20)
                close();
        });
        closing->start(10);
    }
    int failures = 0;
};

TEST_F(RunApplicationTest, FailingHandlerDoesNotEndTheLoopClosingTheWindowDoes)
{
    QPointer<FailingForm> form;
    EXPECT_EQ(RunApplication(form), 0);
    ASSERT_FALSE(form.isNull());
    EXPECT_GE(form->failures, 20);
    EXPECT_FALSE(form->isVisible());
}

struct ClosingForm : QWidget {
    ClosingForm() { QTimer::singleShot(50, this, &QWidget::close); }
};

TEST_F(RunApplicationTest, ClosingTheMainWindowEndsTheLoopWithStatus0)
{
    QPointer<ClosingForm> form;
    EXPECT_EQ(RunApplication(form), 0);
    EXPECT_TRUE(reports->events.empty());
}

TEST_F(RunApplicationTest, OtherOpenWindowsDoNotKeepTheProgramRunning)
{
    QWidget other;
    // Shown at 10 ms, this window is already open when the main form closes at 50 ms, long before
    // the fallback at 3000 ms.
    QTimer::singleShot(10, &other, &QWidget::show);
    // Were the loop to wait for the last window, this would end it instead.
    bool endedByTheOtherWindow = false;
    QTimer::singleShot(3000, &other, [&] {
        endedByTheOtherWindow = true;
        other.close();
    });
    QPointer<ClosingForm> form;
    EXPECT_EQ(RunApplication(form), 0);
    EXPECT_FALSE(endedByTheOtherWindow);
}

} // namespace
