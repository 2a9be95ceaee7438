/*
 * Checks how a remark gets from the speech field into the log: a line with the speaker's prefix,
 * then a line holding one blank, with the field emptied in between. Most tests work the form's
 * button by mouse, key or accessible action and read the log back. One suite calls Speak directly
 * with a log that fails on demand, which makes the order of its steps visible. The remaining tests
 * cover the log's state beforehand: a line left unfinished, an emptied log, and visits around a
 * remark.
 */
#include "FormFixture.h"
#include "RecordingLog.h"
#include "WaitUntil.h"

#include "runtime/Exception.h"
#include "ui/Speak.h"

#include "NamedCases.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

using SpeakTest = FormFixture;

// The three lines the log holds before a test adds its own. Tests that compare only what was added
// skip them with mid(3).
const QStringList StartingLog = {QStringLiteral("               대화창"),
                                 QStringLiteral("나:가게 오픈합니다!"), QStringLiteral(" ")};

// The button is pressed once for each entry of presses, and appended lists the lines of all
// presses together, two for each.
struct Speech {
    const char *name;
    QStringList presses;
    QStringList appended;
};

class SpeakPresses : public FormFixture, public testing::WithParamInterface<Speech> {};

TEST_P(SpeakPresses, AppendTheRemarkAndTheSeparator)
{
    for (const QString &remark : GetParam().presses) {
        TypeOver(form->Edit5, remark);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_EQ(form->Edit5->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    }
    EXPECT_EQ(LogLines(), StartingLog + GetParam().appended);
}

INSTANTIATE_TEST_SUITE_P(
    Remarks, SpeakPresses,
    testing::Values(Speech{"Empty", {QString()}, {QStringLiteral("나:"), QStringLiteral(" ")}},
                    Speech{"Korean",
                           {QStringLiteral("어서 오세요")},
                           {QStringLiteral("나:어서 오세요"), QStringLiteral(" ")}},
                    Speech{"BlanksKept",
                           {QStringLiteral("  hi  ")},
                           {QStringLiteral("나:  hi  "), QStringLiteral(" ")}},
                    Speech{"TwoPresses",
                           {QStringLiteral("안녕"), QString()},
                           {QStringLiteral("나:안녕"), QStringLiteral(" "), QStringLiteral("나:"),
                            QStringLiteral(" ")}}),
    NamedCases::CaseName);

// A log that fails at one of the two appends: what the action leaves in the
// log and in the field shows at which step it stopped.
struct FailingAppend {
    const char *name;
    // Counts appends from 1, so 1 fails before any line is kept.
    int failAt;
    std::vector<std::string> linesKept;
    QString fieldAfter;
};

// Needs no form, since Speak takes the log and the field as arguments.
class SpeakFailingLog : public testing::TestWithParam<FailingAppend> {};

TEST_P(SpeakFailingLog, StopsWhereTheAppendFailed)
{
    RecordingLog log;
    log.failAt = GetParam().failAt;
    QLineEdit field(QStringLiteral("안녕"));

    EXPECT_THROW(Speak(log, field), Exception);

    EXPECT_EQ(log.lines, GetParam().linesKept);
    EXPECT_EQ(field.text(), GetParam().fieldAfter);
}

// The two rows pin the order of steps. When the first append fails, the remark is still in the
// field and can be spoken again; when the second fails, the remark is in the log and the field is
// already empty.
INSTANTIATE_TEST_SUITE_P(Appends, SpeakFailingLog,
                         testing::Values(FailingAppend{"FirstLine", 1, {}, QStringLiteral("안녕")},
                                         FailingAppend{"SecondLine", 2, {"나:안녕"}, QString()}),
                         NamedCases::CaseName);

TEST_F(SpeakTest, SecondPressWithoutTypingSpeaksTheEmptyField)
{
    TypeOver(form->Edit5, QStringLiteral("안녕"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(LogLines().mid(3), (QStringList{QStringLiteral("나:안녕"), QStringLiteral(" "),
                                              QStringLiteral("나:"), QStringLiteral(" ")}));
}

TEST_F(SpeakTest, PastedLinesStayOneRemark)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("첫째 줄\n둘째 줄\r\n셋째"));
    form->Edit5->setFocus();
    QTest::keyClick(form->Edit5, Qt::Key_V, Qt::ControlModifier);
    // The field itself keeps the breaks, so they become blanks only on the way to the log: one for
    // \n and two for \r\n, hence the two blanks before the last word.
    ASSERT_EQ(form->Edit5->text(), QStringLiteral("첫째 줄\n둘째 줄\r\n셋째"));

    QTest::mouseClick(form->Button1, Qt::LeftButton);

    EXPECT_EQ(LogLines(), StartingLog + QStringList({QStringLiteral("나:첫째 줄 둘째 줄  셋째"),
                                                     QStringLiteral(" ")}));
}

// A key that presses the focused button, and how many times it repeats its
// press while it is held down.
struct ButtonKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int repeats;
};

class KeyOnTheFocusedButton : public FormFixture, public testing::WithParamInterface<ButtonKey> {
protected:
    // Builds the event by hand because QTest's key functions offer no way to mark a press as an
    // automatic repeat.
    void Send(QEvent::Type type, bool autoRepeat)
    {
        QKeyEvent event(type, GetParam().key, GetParam().modifiers, QString(), autoRepeat);
        QApplication::sendEvent(form->Button1, &event);
    }
};

// A key held down on the button speaks the remark once: the repeats of its
// press do not speak the emptied field again and again.
TEST_P(KeyOnTheFocusedButton, SpeaksTheRemarkOnce)
{
    TypeOver(form->Edit5, QStringLiteral("키보드로"));
    form->Button1->setFocus();
    Send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < GetParam().repeats; ++repeat)
        Send(QEvent::KeyPress, true);
    Send(QEvent::KeyRelease, false);
    // Each further press would add a bare prefix and a separator, so 20 repeats taken as presses
    // would leave 40 more lines here.
    EXPECT_EQ(LogLines().mid(3), (QStringList{QStringLiteral("나:키보드로"), QStringLiteral(" ")}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnTheFocusedButton,
    testing::Values(ButtonKey{"Space", Qt::Key_Space, Qt::NoModifier, 0},
                    ButtonKey{"Return", Qt::Key_Return, Qt::NoModifier, 0},
                    ButtonKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 0},
                    ButtonKey{"HeldSpace", Qt::Key_Space, Qt::NoModifier, 20},
                    ButtonKey{"HeldReturn", Qt::Key_Return, Qt::NoModifier, 20},
                    ButtonKey{"HeldKeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 20}),
    NamedCases::CaseName);

// A screen reader, a switch or a voice control presses the button through
// its accessible action, and the focus stays in the field, where the input
// method is still composing the last syllable.
TEST_F(SpeakTest, PressWhileComposingSpeaksTheWholeRemark)
{
    form->Edit5->setFocus();
    Type(form->Edit5, QStringLiteral("안녕하세"));
    // Text still being composed is not part of text(), as the check below shows. A press that read
    // only text() would lose the last syllable.
    QInputMethodEvent composing(QStringLiteral("요"), {});
    QApplication::sendEvent(form->Edit5, &composing);
    ASSERT_EQ(form->Edit5->text(), QStringLiteral("안녕하세"));

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->Button1);
    ASSERT_NE(button->actionInterface(), nullptr);
    // Qt's button shows itself pressed for a moment, then clicks.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    const QStringList spoken = {QStringLiteral("나:안녕하세요"), QStringLiteral(" ")};
    // The click comes after doAction has returned, so the log has to be waited for before it is
    // compared.
    EXPECT_TRUE(WaitUntil([&] { return LogLines().size() > StartingLog.size(); }));
    EXPECT_EQ(LogLines(), StartingLog + spoken);
    EXPECT_EQ(form->Edit5->text(), QString());
    EXPECT_EQ(form->Edit5->Composing().text, QString()) << "the syllable stays in the field";
    EXPECT_EQ(QApplication::focusWidget(), form->Edit5);
}

TEST_F(SpeakTest, EnterInTheSpeechFieldSpeaksNothing)
{
    TypeOver(form->Edit5, QStringLiteral("아직"));
    QTest::keyClick(form->Edit5, Qt::Key_Return);
    QTest::keyClick(form->Edit5, Qt::Key_Enter);
    EXPECT_EQ(LogLines(), StartingLog);
    EXPECT_EQ(form->Edit5->text(), QStringLiteral("아직"));
    // In a dialog, Qt lets Enter click the default button even while another control has the
    // focus, so the button must not be the default.
    EXPECT_FALSE(form->Button1->isDefault());
}

TEST_F(SpeakTest, PlayersUnfinishedLineStaysAndTheRemarkStartsBelowIt)
{
    form->Memo1->setFocus();
    form->Memo1->moveCursor(QTextCursor::End);
    Type(form->Memo1, QStringLiteral("손님 많다"));
    // With the cursor at the start, a remark inserted at the cursor would land above the existing
    // lines and fail the comparison.
    form->Memo1->moveCursor(QTextCursor::Start);

    TypeOver(form->Edit5, QStringLiteral("그렇네"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    EXPECT_EQ(LogLines(),
              StartingLog + QStringList({QStringLiteral("손님 많다"), QStringLiteral("나:그렇네"),
                                         QStringLiteral(" ")}));
    // characterCount includes the document's closing paragraph separator, so the last cursor
    // position is one less.
    EXPECT_EQ(form->Memo1->textCursor().position(), form->Memo1->document()->characterCount() - 1);
}

TEST_F(SpeakTest, LogEmptiedByThePlayerStartsAgainAtTheFirstLine)
{
    TypeOver(form->Memo1, QString());
    ASSERT_EQ(form->Memo1->toPlainText(), QString());

    QTest::mouseClick(form->Button1, Qt::LeftButton);

    // The raw text is compared so that the breaks count as well: no blank line comes before the
    // remark, and both appended lines end in a break.
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("나:\n \n"));
}

TEST_F(SpeakTest, VisitAndSpeechLinesFollowEachOtherWhole)
{
    SendCustomer(0, false);
    TypeOver(form->Edit5, QStringLiteral("또 오세요"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    SendCustomer(3, true);

    const QStringList lines = LogLines();
    // Three starting lines, five for a visit, two for the remark and five for the second visit.
    // The first visit thus fills 3 to 7, the remark 8 and 9, and the second visit begins at 10.
    ASSERT_EQ(lines.size(), 3 + 5 + 2 + 5);
    EXPECT_EQ(lines[7], QStringLiteral(" "));
    EXPECT_EQ(lines[8], QStringLiteral("나:또 오세요"));
    EXPECT_EQ(lines[10], QStringLiteral("손님:저기요, 뽑기를 사고 싶은데..."));
}

} // namespace
