#include "toolkit/ReportWindows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ReportWindowsTest : public testing::Test {
protected:
    ReportWindowsTest() : reports([this] { return &owner; })
    {
        reports.Dismissed = [this](ReportPresenter::ReportId id) { dismissed.push_back(id); };
        owner.resize(400, 300);
        field = new QLineEdit(&owner);
        owner.show();
        field->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    QWidget *Report() const
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != &owner && window->isVisible() && window->parentWidget() == &owner)
                return window;
        return nullptr;
    }

    QWidget owner;
    QLineEdit *field;
    ReportWindows reports;
    std::vector<ReportPresenter::ReportId> dismissed;
    const int source = 0;
};

TEST_F(ReportWindowsTest, OpensOverTheOwnerAndRefusesTheFocus)
{
    reports.Open(&source, QStringLiteral("'abc'은(는) 올바른 정수가 아닙니다."));
    QTest::qWait(20);

    QWidget *report = Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->findChild<QLabel *>()->text(),
              QStringLiteral("'abc'은(는) 올바른 정수가 아닙니다."));
    // The offscreen platform activates every window it shows; that the
    // field keeps the keyboard on a real display, the end-to-end suite shows.
    EXPECT_TRUE(report->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(report->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(report->focusWidget(), nullptr);
    EXPECT_EQ(owner.focusWidget(), field);
}

TEST_F(ReportWindowsTest, UpdateChangesTheTextOfTheOpenReport)
{
    reports.Open(&source, QStringLiteral("first"));
    reports.Update(&source, QStringLiteral("second"));
    ASSERT_NE(Report(), nullptr);
    EXPECT_EQ(Report()->findChild<QLabel *>()->text(), QStringLiteral("second"));
}

TEST_F(ReportWindowsTest, PlayersDismissalIsTold)
{
    reports.Open(&source, QStringLiteral("bad"));
    ASSERT_NE(Report(), nullptr);
    QTest::mouseClick(Report()->findChild<QPushButton *>(), Qt::LeftButton);
    QTest::qWait(20);

    EXPECT_EQ(Report(), nullptr);
    EXPECT_EQ(dismissed, (std::vector<ReportPresenter::ReportId>{&source}));
}

TEST_F(ReportWindowsTest, CloseRemovesTheReportWithoutADismissal)
{
    reports.Open(&source, QStringLiteral("bad"));
    reports.Close(&source);
    QTest::qWait(20);

    EXPECT_EQ(Report(), nullptr);
    EXPECT_TRUE(dismissed.empty());
}

TEST_F(ReportWindowsTest, ModalReportShowsTheMessageUntilDismissed)
{
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    reports.ShowModal(QStringLiteral("창을 만들 수 없습니다"));
    EXPECT_EQ(shown, QStringLiteral("창을 만들 수 없습니다"));
}

} // namespace
