#include "FailingAllocation.h"
#include "FormFixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QTest>

#include "toolkit/TApplication.h"

#include <functional>
#include <new>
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

// The ways text comes into an editor in one piece, each with more than the
// memory left could hold: what comes before (a drag that enters and moves
// the caret), then the text itself. Keys and input go to the editor, the
// mouse and drops to its surface (a memo's viewport).
struct LargeInsertion {
    const char *name;
    std::function<void(QWidget &editor, QWidget &surface)> arrive;
    std::function<void(QWidget &editor, QWidget &surface)> insert;
    const char *message;
};

const QString MillionCharacters(1'000'000, QLatin1Char('x'));
const Qt::DropActions DropActions = Qt::CopyAction | Qt::MoveAction;

QMimeData &DraggedText()
{
    static QMimeData data;
    data.setText(MillionCharacters);
    return data;
}

const LargeInsertion LargeInsertions[] = {
    {"Paste",
     [](QWidget &, QWidget &) { QGuiApplication::clipboard()->setText(MillionCharacters); },
     [](QWidget &editor, QWidget &) { QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier); },
     "메모리가 부족하여 붙여넣기를 하지 못했습니다."},
    {"Drop",
     [](QWidget &, QWidget &surface) {
         QDragEnterEvent enter(surface.rect().center(), DropActions, &DraggedText(), Qt::LeftButton,
                               Qt::NoModifier);
         QCoreApplication::sendEvent(&surface, &enter);
     },
     [](QWidget &, QWidget &surface) {
         QDropEvent drop(QPointF(surface.rect().center()), DropActions, &DraggedText(),
                         Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&surface, &drop);
         EXPECT_FALSE(drop.isAccepted()) << "a refused move leaves its source as it was";
     },
     "메모리가 부족하여 끌어다 놓기를 하지 못했습니다."},
    {"InputMethodCommit", [](QWidget &, QWidget &) {},
     [](QWidget &editor, QWidget &) {
         QInputMethodEvent input;
         input.setCommitString(MillionCharacters);
         QCoreApplication::sendEvent(&editor, &input);
     },
     "메모리가 부족하여 글자 입력을 하지 못했습니다."},
};

// Refused before the field takes it, the text leaves the field untouched
// wherever its caret and selection stand, its undo history too, and the
// field takes the next edit.
TEST_F(OutOfMemoryTest, TextTooLargeForMemoryIsRefusedAndTheFieldStaysAsItWas)
{
    for (const LargeInsertion &insertion : LargeInsertions) {
        SCOPED_TRACE(insertion.name);
        reports.events.clear();
        TypeOver(form->Edit5, QStringLiteral("어서 오세요"));
        insertion.arrive(*form->Edit5, *form->Edit5);
        // "서 " selected from its end, the caret before it.
        form->Edit5->setSelection(3, -2);
        {
            const FailingAllocation outOfMemory(LargestAllocation);
            insertion.insert(*form->Edit5, *form->Edit5);
            EXPECT_TRUE(FailingAllocation::Failed());
        }

        EXPECT_EQ(form->Edit5->text(), QStringLiteral("어서 오세요"));
        EXPECT_EQ(form->Edit5->cursorPosition(), 1);
        EXPECT_EQ(form->Edit5->selectedText(), QStringLiteral("서 "));
        EXPECT_TRUE(form->Edit5->isUndoAvailable());
        EXPECT_EQ(Messages(reports), std::vector<QString>{QString::fromUtf8(insertion.message)});

        Type(form->Edit5, QStringLiteral("뭐"));
        EXPECT_EQ(form->Edit5->text(), QStringLiteral("어뭐오세요"));
    }
}

// The log refuses them too, and keeps its lines and its caret.
TEST_F(OutOfMemoryTest, TheLogRefusesTextTooLargeForMemoryAndKeepsItsLines)
{
    SendCustomer(3, true);
    QWidget &surface = *form->Memo1->viewport();
    for (const LargeInsertion &insertion : LargeInsertions) {
        SCOPED_TRACE(insertion.name);
        reports.events.clear();
        const QStringList log = LogLines();
        form->Memo1->setFocus();
        insertion.arrive(*form->Memo1, surface);
        const int caret = form->Memo1->textCursor().position();
        {
            const FailingAllocation outOfMemory(LargestAllocation);
            insertion.insert(*form->Memo1, surface);
            EXPECT_TRUE(FailingAllocation::Failed());
        }

        EXPECT_EQ(LogLines(), log);
        EXPECT_EQ(form->Memo1->textCursor().position(), caret);
        EXPECT_EQ(Messages(reports), std::vector<QString>{QString::fromUtf8(insertion.message)});
    }
}

// A remark too long for the memory left is refused before the log takes
// any of it: the log keeps its lines, and the remark stays in the speech
// field, with nothing typed lost, for the player to shorten or say later.
TEST_F(OutOfMemoryTest, ARemarkTooLongForMemoryStaysInTheFieldAndTheLogKeepsItsLines)
{
    SendCustomer(2, true);
    const QStringList log = LogLines();
    form->Edit5->setText(MillionCharacters);
    {
        const FailingAllocation outOfMemory(LargestAllocation);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        ASSERT_TRUE(FailingAllocation::Failed());
    }

    EXPECT_EQ(LogLines(), log);
    EXPECT_TRUE(form->Edit5->text() == MillionCharacters);
    EXPECT_EQ(Messages(reports),
              std::vector<QString>{QStringLiteral("메모리가 부족하여 하던 일을 하지 못했습니다.")});

    TypeOver(form->Edit5, QStringLiteral("짧게"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(LogLines(), log + QStringList({QStringLiteral("나:짧게"), QStringLiteral(" ")}));
}

// A customer's line that memory cannot hold ends the visit before it
// begins: nothing is appended and nothing sold, and the next visit comes.
TEST_F(OutOfMemoryTest, AVisitWhoseLineMemoryCannotHoldLeavesLogAndShopAsTheyWere)
{
    const QStringList log = LogLines();
    const auto sold = ShopState.Sold;
    const auto income = ShopState.Income;
    {
        // Less than the layout of any customer's line.
        const FailingAllocation outOfMemory(256);
        DispatchHandler(form->Timer2, ErrorReports::Delay::None, [&] { SendCustomer(0, true); });
        ASSERT_TRUE(FailingAllocation::Failed());
    }

    EXPECT_EQ(LogLines(), log);
    EXPECT_EQ(ShopState.Sold, sold);
    EXPECT_EQ(ShopState.Income, income);
    EXPECT_EQ(Messages(reports),
              std::vector<QString>{QStringLiteral("메모리가 부족하여 하던 일을 하지 못했습니다.")});
    SendCustomer(0, true);
    EXPECT_EQ(LogLines().size(), log.size() + 5);
}

// An edit that fails inside QLineEdit all the same, at a path no check
// foresaw: the field goes back to its text, caret and selection, and the
// failure is reported.
TEST_F(OutOfMemoryTest, AnEditThatFailsPartWayLeavesTextCaretAndSelectionAsTheyWere)
{
    TypeOver(form->Edit5, QStringLiteral("어서 오세요"));
    form->Edit5->setSelection(1, 2);
    const QMetaObject::Connection failing =
        QObject::connect(form->Edit5, &QLineEdit::textEdited, [] { throw std::bad_alloc(); });
    QTest::keyClick(form->Edit5, Qt::Key_A);
    QObject::disconnect(failing);

    EXPECT_EQ(form->Edit5->text(), QStringLiteral("어서 오세요"));
    EXPECT_EQ(form->Edit5->cursorPosition(), 3);
    EXPECT_EQ(form->Edit5->selectedText(), QStringLiteral("서 "));
    EXPECT_EQ(Messages(reports),
              std::vector<QString>{QStringLiteral("메모리가 부족하여 키 입력을 하지 못했습니다.")});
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
