#include "app/SessionSignals.h"

#include "NamedCases.h"

#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <signal.h>

#include <gtest/gtest.h>

namespace {

using NamedCases::PrintTo;

struct SessionSignal {
    const char *name;
    int number;
};

class SessionSignalClose : public testing::TestWithParam<SessionSignal> {};

// The signal comes while the loop runs, and the loop ends as at the
// player's close: Run returns, with the main form closed.
TEST_P(SessionSignalClose, ClosesTheMainFormAndEndsTheLoop)
{
    // Whatever the test's own runner left it as.
    signal(GetParam().number, SIG_DFL);
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    CloseOnSessionSignals();
    QPointer<QWidget> form;
    application.CreateForm(form);
    QTimer::singleShot(0, [] { raise(GetParam().number); });
    // Ends a loop that the signal failed to end, with the form still shown.
    QTimer::singleShot(60'000, [] { QCoreApplication::quit(); });

    application.Run();

    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isVisible()) << "the loop ended, but not by the close of the main form";
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionSignalClose,
                         testing::Values(SessionSignal{"Term", SIGTERM},
                                         SessionSignal{"HangUp", SIGHUP},
                                         SessionSignal{"Interrupt", SIGINT}),
                         NamedCases::CaseName);

sighandler_t ActionOf(int signalNumber)
{
    struct sigaction action = {};
    sigaction(signalNumber, nullptr, &action);
    return action.sa_handler;
}

TEST(SessionSignals, OneIgnoredAtStartStaysIgnoredAndSigquitKeepsItsDefault)
{
    signal(SIGHUP, SIG_IGN);
    signal(SIGQUIT, SIG_DFL);
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    CloseOnSessionSignals();

    EXPECT_EQ(ActionOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(ActionOf(SIGQUIT), SIG_DFL);
    EXPECT_NE(ActionOf(SIGTERM), SIG_DFL);
    EXPECT_NE(ActionOf(SIGTERM), SIG_IGN);
}

} // namespace
