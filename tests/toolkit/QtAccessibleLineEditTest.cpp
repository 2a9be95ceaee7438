// Qt's own accessible interface of a line edit, asked the questions for
// which the toolkit's fields answer through LineEditAccessible instead. The
// tests pass while Qt still fails them. Where a Qt answers the question that
// hangs older ones (Qt 6.11 does), that test is skipped with Qt's answer;
// where a Qt answers one that no Qt has answered yet, the test fails. Once
// the Qt of every supported release answers, LineEditAccessible may go.

#include "NamedCases.h"

#include <QAccessible>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace {

using NamedCases::PrintTo;

constexpr int NoAnswer = 3;

const std::string OursMayGo = "toolkit/LineEditAccessible.h was written for this: once the Qt "
                              "of every supported release answers the questions of this file, "
                              "it may go, and TEdit take Qt's own interface";

struct Boundary {
    const char *name;
};

class QtAccessibleLineEdit : public testing::TestWithParam<Boundary> {};

// Orca asks it on Ctrl+Left at the end of a field. It never returns, so it
// is asked in a child process that gives up on it by itself.
TEST_P(QtAccessibleLineEdit, NeverAnswersForThePieceAtTheEndOfTheText)
{
    QProcess child;
    child.start(QStringLiteral(ASK_QT_ACCESSIBLE_LINE_EDIT), {GetParam().name});
    ASSERT_TRUE(child.waitForFinished(120'000)) << "the child neither answered nor gave up";
    const std::string said = child.readAllStandardOutput().toStdString();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << said;
    if (child.exitCode() == 0)
        GTEST_SKIP() << "Qt " << qVersion() << " answers for the " << GetParam().name
                     << " at the end of a line edit's text: " << said << OursMayGo;
    EXPECT_EQ(child.exitCode(), NoAnswer)
        << "the child ended with " << child.exitCode() << ": " << said;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, QtAccessibleLineEdit,
                         testing::Values(Boundary{"word"}, Boundary{"sentence"}),
                         NamedCases::CaseName);

// Orca speaks the value of a field up to the end of the attribute run it is
// given, so an empty run cuts the value short.
TEST(QtAccessibleLineEditAttributes, RunsAreEmpty)
{
    QLineEdit field(QStringLiteral("안녕 손님"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    text->attributes(2, &start, &end);
    EXPECT_EQ(start, end) << "Qt " << qVersion() << " gives an attribute run from " << start
                          << " to " << end << "; " << OursMayGo;
}

} // namespace
