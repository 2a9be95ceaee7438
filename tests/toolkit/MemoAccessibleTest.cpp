#include "toolkit/MemoAccessible.h"
#include "TextQuestions.h"
#include "toolkit/TMemo.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The log's first lines, as the design sets them.
const QString LogStart = QStringLiteral("               대화창\n나:가게 오픈합니다!\n \n");
// A visit's first line, which wraps in a memo as narrow as the log.
const QString Request = QStringLiteral("손님:저기요, 리락쿠마문구세트를 사고 싶은데...");

// A window with a memo as wide as the log; its interface is the one a
// screen reader gets.
class MemoAccessibleTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 300);
        memo = new TMemo(&window);
        memo->setGeometry(10, 10, 217, 200);
        memo->setAccessibleName(QStringLiteral("대화창"));
        window.show();
        memo->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QAccessibleInterface *Accessible() const { return QAccessible::queryAccessibleInterface(memo); }
    QAccessibleTextInterface *Text() const { return Accessible()->textInterface(); }

    Answer AskAt(int offset, QAccessible::TextBoundaryType boundary) const
    {
        return Ask(Text(), Question::At, offset, boundary);
    }

    // The lines as shown from the offset to the end of its block.
    std::vector<Answer> LinesOfBlockAt(int offset) const
    {
        const QTextBlock block = memo->document()->findBlock(offset);
        const int end = block.position() + block.length();
        std::vector<Answer> lines;
        for (int at = offset; at < end && lines.size() < 100;) {
            lines.push_back(AskAt(at, QAccessible::LineBoundary));
            at = lines.back().end;
        }
        return lines;
    }

    QRect Viewport() const
    {
        return QRect(memo->viewport()->mapToGlobal(QPoint(0, 0)), memo->viewport()->size());
    }

    QWidget window;
    TMemo *memo = nullptr;
};

// Texts of one block and of several, with an empty block, an end with and
// without a line break, a line that wraps, and characters of two UTF-16
// units.
TEST_F(MemoAccessibleTest, AnswersEveryQuestionAtEveryOffset)
{
    const std::vector<QString> texts = {LogStart,
                                        Request +
                                            QStringLiteral("\n나:아, 그거요? 7000원입니다.\n"),
                                        QStringLiteral("a\n\nb"),
                                        QString(),
                                        QStringLiteral("\n"),
                                        QStringLiteral("😀\n😀 😀")};
    for (const QString &value : texts) {
        memo->setPlainText(value);
        ExpectEveryQuestionAnsweredBeside(Text(), value);
    }
}

// A line is a line as shown: a wrapped block is several, which together
// are the block, its line break in the last; a paragraph is the block.
// The character at a line break is the break, and a word takes it with
// the blanks after it.
TEST_F(MemoAccessibleTest, DividesTheTextByLinesAsShownAndByBlocks)
{
    memo->setPlainText(Request + QStringLiteral("\n나:네\n"));
    const std::vector<Answer> lines = LinesOfBlockAt(0);
    ASSERT_GT(lines.size(), 1u) << "the request does not wrap";
    QString joined;
    for (const Answer &line : lines)
        joined += line.text;
    EXPECT_EQ(joined, Request + QLatin1Char('\n'));
    EXPECT_EQ(lines.front().start, 0);
    EXPECT_EQ(lines.back().end, Request.size() + 1);
    for (const Answer &line : lines)
        EXPECT_EQ(AskAt(line.end - 1, QAccessible::LineBoundary).start, line.start) << line.start;

    const int second = static_cast<int>(Request.size()) + 1;
    const Answer paragraph = AskAt(3, QAccessible::ParagraphBoundary);
    EXPECT_EQ(paragraph.text, Request + QLatin1Char('\n'));
    EXPECT_EQ(AskAt(second, QAccessible::LineBoundary).text, QStringLiteral("나:네\n"));
    EXPECT_EQ(AskAt(second - 1, QAccessible::CharBoundary).text, QStringLiteral("\n"));
    EXPECT_EQ(AskAt(second + 2, QAccessible::WordBoundary).text, QStringLiteral("네\n"));
    const Answer before = Ask(Text(), Question::Before, second, QAccessible::LineBoundary);
    EXPECT_EQ(before.text, lines.back().text);
    const Answer after = Ask(Text(), Question::After, 0, QAccessible::ParagraphBoundary);
    EXPECT_EQ(after.text, QStringLiteral("나:네\n"));
}

// The log ends with a line break, and its caret stands there after each
// line the game adds: the line and the paragraph there are empty, and the
// word there is the last one.
TEST_F(MemoAccessibleTest, TheEndAfterALineBreakIsAnEmptyLine)
{
    memo->setPlainText(LogStart);
    const int length = static_cast<int>(LogStart.size());
    for (const auto boundary :
         {QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::CharBoundary}) {
        const Answer atEnd = AskAt(-1, boundary);
        EXPECT_EQ(atEnd.text, QString()) << boundary;
        EXPECT_EQ(atEnd.start, length) << boundary;
        EXPECT_EQ(atEnd.end, length) << boundary;
    }
    EXPECT_EQ(AskAt(length, QAccessible::WordBoundary).text, QStringLiteral(" \n"));
    EXPECT_EQ(Ask(Text(), Question::Before, length, QAccessible::LineBoundary).text,
              QStringLiteral(" \n"));
    memo->setPlainText(QStringLiteral("a\nb"));
    EXPECT_EQ(AskAt(3, QAccessible::LineBoundary).text, QStringLiteral("b"));
}

// Each line is placed below the one before, from the left of the memo's
// text, in the viewport; the boxes follow the scroll bar; a point in a box
// is that character.
TEST_F(MemoAccessibleTest, PlacesEachLineBelowTheOneBeforeAndFollowsTheScroll)
{
    memo->setPlainText(LogStart);
    for (int visit = 0; visit < 40; ++visit)
        memo->AppendLines({QStringLiteral("손님:안 사요")});
    memo->verticalScrollBar()->setValue(0);
    QApplication::processEvents();

    QRect previous;
    for (QTextBlock block = memo->document()->begin(); block.blockNumber() < 6;
         block = block.next()) {
        const QRect box = Text()->characterRect(block.position());
        ASSERT_FALSE(box.isEmpty()) << block.blockNumber();
        EXPECT_TRUE(Viewport().contains(box)) << block.blockNumber();
        if (!previous.isNull()) {
            EXPECT_EQ(box.left(), previous.left()) << block.blockNumber();
            EXPECT_EQ(box.top(), previous.top() + previous.height()) << block.blockNumber();
        }
        EXPECT_EQ(Text()->offsetAtPoint(box.center()), block.position()) << block.blockNumber();
        previous = box;
    }
    const int last = memo->document()->lastBlock().previous().position();
    EXPECT_GT(Text()->characterRect(last).top(), Viewport().bottom()) << "the end is not below";

    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LT(Text()->characterRect(0).bottom(), Viewport().top()) << "the start is not above";
    EXPECT_TRUE(Viewport().contains(Text()->characterRect(last)));
    EXPECT_EQ(Text()->offsetAtPoint(Viewport().topLeft() - QPoint(1, 1)), -1);

    // Asked to show the start, the memo scrolls there and leaves the caret.
    const int caret = Text()->cursorPosition();
    Text()->scrollToSubstring(0, 3);
    EXPECT_TRUE(Viewport().contains(Text()->characterRect(0)));
    EXPECT_EQ(Text()->cursorPosition(), caret);
}

// A character's box is as wide as it is shown, a line break's as wide as
// the caret, all as high as their line; at the end, the box is the memo's
// caret there.
TEST_F(MemoAccessibleTest, GivesEachCharacterItsWidthAndTheEndTheCaretsBox)
{
    memo->setPlainText(QStringLiteral("나:네\n"));
    const QRect first = Text()->characterRect(0);
    const QRect second = Text()->characterRect(1);
    const QRect lineBreak = Text()->characterRect(3);
    const QRect end = Text()->characterRect(4);
    EXPECT_EQ(second.left(), first.left() + first.width());
    EXPECT_GT(first.width(), memo->cursorWidth());
    EXPECT_EQ(lineBreak.width(), memo->cursorWidth());
    EXPECT_EQ(lineBreak.height(), first.height());
    EXPECT_EQ(end.top(), first.top() + first.height());
    QTextCursor atEnd = memo->textCursor();
    atEnd.movePosition(QTextCursor::End);
    const QRect caret = memo->cursorRect(atEnd);
    EXPECT_EQ(end, QRect(memo->viewport()->mapToGlobal(caret.topLeft()),
                         QSize(memo->cursorWidth(), caret.height())));
    EXPECT_TRUE(Text()->characterRect(5).isNull());
    EXPECT_TRUE(Text()->characterRect(-1).isNull());
}

// A syllable in composition pushes the rest of its block to the right.
TEST_F(MemoAccessibleTest, PlacesTheCharactersWhereTheyShowWhileComposing)
{
    TMemo shown(&window);
    shown.setGeometry(memo->geometry());
    shown.setPlainText(QStringLiteral("나:가네\n다음"));
    shown.show();
    memo->setPlainText(QStringLiteral("나:네\n다음"));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(2);
    memo->setTextCursor(cursor);
    QInputMethodEvent composing(QStringLiteral("가"), {});
    QApplication::sendEvent(memo, &composing);
    QAccessibleTextInterface *shownText =
        QAccessible::queryAccessibleInterface(&shown)->textInterface();

    for (const auto &[offset, shownOffset] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}}) {
        EXPECT_EQ(Text()->characterRect(offset), shownText->characterRect(shownOffset))
            << "offset " << offset;
    }
    EXPECT_EQ(Text()->text(0, 3), QStringLiteral("나:네"));
}

TEST_F(MemoAccessibleTest, ShowsTheValueCaretAndSelectionAndEdits)
{
    QAccessibleInterface *accessible = Accessible();
    ASSERT_NE(dynamic_cast<MemoAccessible *>(accessible), nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("대화창"));
    memo->setPlainText(LogStart);
    EXPECT_EQ(accessible->text(QAccessible::Value), LogStart);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_TRUE(accessible->state().focused);
    EXPECT_EQ(Text()->text(0, -1), QString());
    EXPECT_EQ(Text()->text(19, 22), QStringLiteral("나:가"));
    EXPECT_EQ(Text()->text(17, 20), QStringLiteral("창\n나"));

    Text()->setCursorPosition(20);
    EXPECT_EQ(memo->textCursor().position(), 20);
    EXPECT_EQ(Text()->cursorPosition(), 20);
    Text()->setSelection(0, 19, 21);
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("나:"));
    ASSERT_EQ(Text()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    Text()->selection(0, &start, &end);
    EXPECT_EQ(start, 19);
    EXPECT_EQ(end, 21);
    Text()->removeSelection(0);
    EXPECT_EQ(Text()->selectionCount(), 0);
    Text()->addSelection(15, 18);
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("대화창"));

    EXPECT_EQ(Text()->attributes(5, &start, &end),
              QStringLiteral("language:%1;")
                  .arg(memo->locale().name().replace(QLatin1Char('_'), QLatin1Char('-'))));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, LogStart.size());

    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(0, QStringLiteral("x"));
    editable->deleteText(1, 16);
    editable->replaceText(1, 4, QStringLiteral("로그"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("x로그\n나:가게 오픈합니다!\n \n"));
    accessible->setText(QAccessible::Value, QStringLiteral("새 글"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("새 글"));
}

// The events of the memo go out with this interface, which a screen reader
// then asks.
TEST_F(MemoAccessibleTest, TellsOfTheGamesLinesWithThisInterface)
{
    QAccessibleTextInsertEvent inserted(memo, 0, QStringLiteral("손님:살게요!\n"));
    EXPECT_EQ(inserted.accessibleInterface(), Accessible());
    QAccessibleTextCursorEvent moved(memo, 2);
    EXPECT_NE(dynamic_cast<MemoAccessible *>(moved.accessibleInterface()), nullptr);
}

} // namespace
