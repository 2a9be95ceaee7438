// Qt's own accessible interface of a line edit, asked the questions for
// which the toolkit's fields answer through LineEditAccessible instead. The
// tests pass while Qt still fails them; when a Qt answers, they fail and
// say that LineEditAccessible may have had its day.

#include "NamedCases.h"

#include <QAccessible>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace {

using NamedCases::PrintTo;

constexpr int NoAnswer = 3;

const std::string OursMayGo = "toolkit/LineEditAccessible.h was written for this: if Qt also "
                              "answers the other question of this file, it may go, and TEdit "
                              "take Qt's own interface";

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
    EXPECT_EQ(child.exitCode(), NoAnswer)
        << "Qt " << qVersion() << " answers for the " << GetParam().name
        << " at the end of a line edit's text: " << said << OursMayGo;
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
