/*
 * Makes large allocations fail while the form is pasting or a widget is painting, and checks that
 * the failure becomes a report and the program carries on. The bound holds only as long as a
 * FailingAllocation object lives, so each test keeps it in a small scope around the step that must
 * fail. Reports are compared by their messages alone.
 */
#include "FailingAllocation.h"
#include "FormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <vector>

namespace {

using OutOfMemoryTest = FormFixture;

// Far beyond what the game asks for at a time while it plays, far below
// what a paste of a million characters makes QLineEdit's undo history ask.
constexpr std::size_t LargestAllocation = 4 << 20;

std::vector<QString> Messages(const ReportRecorder &reports)
{
    std::vector<QString> messages;
    for (const ReportRecorder::Event &event : reports.events)
        messages.push_back(event.message);
    return messages;
}

TEST_F(OutOfMemoryTest, APasteThatRunsOutIsNotDoneAndTheGameGoesOn)
{
    SendCustomer(0, true);
    const QStringList log = LogLines();
    Type(form->Edit5, QStringLiteral("어서 오세요"));
    QGuiApplication::clipboard()->setText(QString(1'000'000, QLatin1Char('x')));
    {
        const FailingAllocation outOfMemory(LargestAllocation);
        QTest::keyClick(form->Edit5, Qt::Key_V, Qt::ControlModifier);
        // Shows that the bound was really hit; otherwise the checks below could pass without any
        // failure. The flag outlasts the object and is cleared when the next one is made.
        ASSERT_TRUE(FailingAllocation::Failed());
    }

    EXPECT_EQ(form->Edit5->text().toStdString(), "어서 오세요");
    // The caret stays behind the six characters typed, the blank included.
    EXPECT_EQ(form->Edit5->cursorPosition(), 6);
    EXPECT_EQ(Messages(reports), std::vector<QString>{QStringLiteral(
                                     "메모리가 부족하여 붙여넣기를 하지 못했습니다.")});
    EXPECT_EQ(LogLines(), log);

    // The bound is gone by now, so the same paste must succeed, which shows that the field still
    // works.
    QTest::keyClick(form->Edit5, Qt::Key_V, Qt::ControlModifier);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print a million characters.
    EXPECT_TRUE(form->Edit5->text() == QStringLiteral("어서 오세요") + QString(1'000'000, u'x'));
    SendCustomer(1, false);
    EXPECT_EQ(LogLines().size(), log.size() + 5);
}

TEST_F(OutOfMemoryTest, EachFailureIsReportedAgainOnceTheLastIsDismissed)
{
    QGuiApplication::clipboard()->setText(QString(1'000'000, QLatin1Char('x')));
    const QString price = form->Edit1->text();
    for (int paste = 0; paste < 2; ++paste) {
        const FailingAllocation outOfMemory(LargestAllocation);
        QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_FALSE(reports.events.empty());
        // Dismissing by the id of the latest event closes the first report before the second
        // paste, so the same message can turn up twice in the list.
        reports.Dismiss(reports.events.back().id);
    }
    const std::vector<QString> twice(
        2, QStringLiteral("메모리가 부족하여 붙여넣기를 하지 못했습니다."));
    EXPECT_EQ(Messages(reports), twice);
    EXPECT_EQ(form->Edit1->text(), price);
}

// A widget whose painting needs more memory than there is.
class GreedyPainting : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        // One byte over the bound, so under it the exception leaves before a painter exists. With
        // enough memory the buffer is filled with zeros, and its first element gives the colour
        // black.
        const std::vector<char> scratch(LargestAllocation + 1);
        QPainter(this).fillRect(rect(), QColor(scratch.front(), 0, 0));
    }
};

TEST_F(OutOfMemoryTest, APaintThatRunsOutIsReportedAndTheWindowStillPaints)
{
    GreedyPainting greedy;
    greedy.resize(50, 50);
    {
        const FailingAllocation outOfMemory(LargestAllocation);
        greedy.grab();
    }
    EXPECT_EQ(Messages(reports), std::vector<QString>{QStringLiteral(
                                     "메모리가 부족하여 화면 그리기를 하지 못했습니다.")});
    // Black here proves that the second grab, made without the bound, got through the whole paint
    // event.
    EXPECT_EQ(greedy.grab().toImage().pixelColor(25, 25), QColor(Qt::black));
}

} // namespace
