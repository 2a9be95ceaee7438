#include "toolkit/LineEditAccessible.h"
#include "TextQuestions.h"
#include "toolkit/TEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// A window with a field, as the game has them; its interface is the one a
// screen reader gets.
class LineEditAccessibleTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        field = new TEdit(&window);
        field->setGeometry(10, 10, 200, 30);
        field->setAccessibleName(QStringLiteral("책 가격"));
        window.show();
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QAccessibleInterface *Accessible() const
    {
        return QAccessible::queryAccessibleInterface(field);
    }
    QAccessibleTextInterface *Text() const { return Accessible()->textInterface(); }

    QWidget window;
    TEdit *field = nullptr;
};

// Every question at every offset of texts a player types: a price, a
// remark of two words, one character, none, a sentence and another, an
// emoji of two UTF-16 units, blanks at both ends.
TEST_F(LineEditAccessibleTest, AnswersEveryQuestionAtEveryOffset)
{
    const std::vector<QString> texts = {QStringLiteral("10000"),
                                        QStringLiteral("안녕 손님"),
                                        QStringLiteral("7"),
                                        QString(),
                                        QStringLiteral("안녕하세요. 책 있어요?"),
                                        QStringLiteral("a😀b"),
                                        QStringLiteral("  1000 ")};
    for (const QString &value : texts) {
        field->setText(value);
        ExpectEveryQuestionAnsweredBeside(Text(), value);
    }
}

struct Expected {
    QString value;
    int offset;
    QAccessible::TextBoundaryType boundary;
    Question question;
    QString text;
    int start;
    int end;
};

void PrintTo(const Expected &expected, std::ostream *out)
{
    *out << NameOf(expected.question) << " " << expected.offset << " of "
         << expected.value.toStdString();
}

// What a screen reader speaks after a move: the word the caret reached, the
// word at the end of the text (Orca asks for it on Ctrl+Left from there),
// the character under the caret, the piece after it up to the text's last,
// and the whole text as the line. A word runs to the next word's start,
// where Ctrl+Right stops.
TEST_F(LineEditAccessibleTest, NamesThePiecesAScreenReaderSpeaks)
{
    const QString remark = QStringLiteral("안녕 손님");
    const QString words = QStringLiteral("가나 다라 마바");
    // One character of two UTF-16 units.
    const QString emoji = QStringLiteral("😀");
    const QString withEmoji = QStringLiteral("a") + emoji + QStringLiteral("b");
    const std::vector<Expected> cases = {
        {QStringLiteral("10000"), 5, QAccessible::WordBoundary, Question::At,
         QStringLiteral("10000"), 0, 5},
        {QStringLiteral("10000"), 0, QAccessible::WordBoundary, Question::At,
         QStringLiteral("10000"), 0, 5},
        {QStringLiteral("10000"), 5, QAccessible::SentenceBoundary, Question::At,
         QStringLiteral("10000"), 0, 5},
        {QStringLiteral("10000"), 5, QAccessible::CharBoundary, Question::At, QString(), 5, 5},
        {QStringLiteral("10000"), 5, QAccessible::CharBoundary, Question::Before,
         QStringLiteral("0"), 4, 5},
        {QStringLiteral("10000"), 3, QAccessible::CharBoundary, Question::After,
         QStringLiteral("0"), 4, 5},
        {QStringLiteral("10000"), 2, QAccessible::LineBoundary, Question::At,
         QStringLiteral("10000"), 0, 5},
        {remark, 5, QAccessible::WordBoundary, Question::At, QStringLiteral("손님"), 3, 5},
        {remark, 3, QAccessible::WordBoundary, Question::At, QStringLiteral("손님"), 3, 5},
        {remark, 1, QAccessible::WordBoundary, Question::At, QStringLiteral("안녕 "), 0, 3},
        {remark, 3, QAccessible::WordBoundary, Question::Before, QStringLiteral("안녕 "), 0, 3},
        {remark, 1, QAccessible::WordBoundary, Question::After, QStringLiteral("손님"), 3, 5},
        // Home, then Ctrl+Right to 3: Orca asks the word at 3 and at 0, and
        // speaks the one that ends where the caret came to.
        {words, 0, QAccessible::WordBoundary, Question::At, QStringLiteral("가나 "), 0, 3},
        {words, 3, QAccessible::WordBoundary, Question::At, QStringLiteral("다라 "), 3, 6},
        {words, 8, QAccessible::WordBoundary, Question::At, QStringLiteral("마바"), 6, 8},
        {QStringLiteral("안녕하세요. 책 있어요?"), 2, QAccessible::WordBoundary, Question::At,
         QStringLiteral("안녕하세요. "), 0, 7},
        {QStringLiteral("  1000 "), 1, QAccessible::WordBoundary, Question::At,
         QStringLiteral("  "), 0, 2},
        {remark, 4, QAccessible::WordBoundary, Question::After, QString(), 5, 5},
        {QStringLiteral("7 책"), 1, QAccessible::WordBoundary, Question::After,
         QStringLiteral("책"), 2, 3},
        {remark, 0, QAccessible::WordBoundary, Question::Before, QString(), 0, 0},
        {remark, 0, QAccessible::ParagraphBoundary, Question::At, remark, 0, 5},
        {withEmoji, 1, QAccessible::CharBoundary, Question::At, emoji, 1, 3},
        {QStringLiteral("네. 책 주세요."), 9, QAccessible::SentenceBoundary, Question::At,
         QStringLiteral("책 주세요."), 3, 9},
    };
    for (const Expected &expected : cases) {
        field->setText(expected.value);
        const Answer answer = Ask(Text(), expected.question, expected.offset, expected.boundary);
        EXPECT_EQ(answer.text, expected.text) << testing::PrintToString(expected);
        EXPECT_EQ(answer.start, expected.start) << testing::PrintToString(expected);
        EXPECT_EQ(answer.end, expected.end) << testing::PrintToString(expected);
    }
}

// A screen reader's offsets for the end (-1) and the caret (-2), and those
// outside the text, which have no piece.
TEST_F(LineEditAccessibleTest, TakesTheEndAndTheCaretForOffsets)
{
    field->setText(QStringLiteral("안녕 손님"));
    field->setCursorPosition(1);
    Answer answer = Ask(Text(), Question::At, -2, QAccessible::WordBoundary);
    EXPECT_EQ(answer.text, QStringLiteral("안녕 "));
    answer = Ask(Text(), Question::At, -1, QAccessible::WordBoundary);
    EXPECT_EQ(answer.text, QStringLiteral("손님"));
    for (int outside : {-3, 6}) {
        answer = Ask(Text(), Question::At, outside, QAccessible::WordBoundary);
        EXPECT_TRUE(answer.text.isEmpty());
        EXPECT_EQ(answer.start, -1);
        EXPECT_EQ(answer.end, -1);
    }
}

// Orca builds what it speaks of a field from its attribute runs: one run
// covers the whole value, from any offset, and names the field's language.
TEST_F(LineEditAccessibleTest, OneAttributeRunCoversTheValue)
{
    field->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    for (const QString &value : {QStringLiteral("10000"), QStringLiteral("7")}) {
        field->setText(value);
        for (int offset = 0; offset <= value.size(); ++offset) {
            int start = -1;
            int end = -1;
            EXPECT_EQ(Text()->attributes(offset, &start, &end), QStringLiteral("language:ko-KR;"));
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, value.size());
        }
    }
}

TEST_F(LineEditAccessibleTest, ShowsTheValueCaretAndSelection)
{
    QAccessibleInterface *accessible = Accessible();
    ASSERT_NE(dynamic_cast<LineEditAccessible *>(accessible), nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("책 가격"));
    field->setText(QStringLiteral("10000"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("10000"));
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_TRUE(accessible->state().focused);

    Text()->setCursorPosition(2);
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(Text()->cursorPosition(), 2);
    Text()->setSelection(0, 1, 4);
    EXPECT_EQ(field->selectedText(), QStringLiteral("000"));
    ASSERT_EQ(Text()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    Text()->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    Text()->removeSelection(0);
    EXPECT_EQ(Text()->selectionCount(), 0);
    Text()->addSelection(0, 2);
    EXPECT_EQ(field->selectedText(), QStringLiteral("10"));

    const QRect first = Text()->characterRect(0);
    const QRect second = Text()->characterRect(1);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(first));
    EXPECT_GT(second.left(), first.left());
    EXPECT_EQ(Text()->offsetAtPoint(second.center()), 1);
}

// A syllable in composition is shown at the caret and pushes the text
// after it to the right: each character's box starts and ends where a
// field showing the syllable as its own text has it, before and after the
// caret alike.
TEST_F(LineEditAccessibleTest, PlacesTheCharactersWhereTheyShowWhileComposing)
{
    TEdit shown(&window);
    shown.setGeometry(field->geometry().translated(0, 40));
    shown.setText(QStringLiteral("10가000"));
    shown.setCursorPosition(3);
    shown.show();
    QAccessibleTextInterface *shownText =
        QAccessible::queryAccessibleInterface(&shown)->textInterface();
    field->setText(QStringLiteral("10000"));
    field->setCursorPosition(2);
    QInputMethodEvent composing(QStringLiteral("가"), {});
    QApplication::sendEvent(field, &composing);

    for (const auto &[offset, shownOffset] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}) {
        const QRect box = Text()->characterRect(offset);
        const QRect expected = shownText->characterRect(shownOffset).translated(0, -40);
        EXPECT_NEAR(box.left(), expected.left(), 1) << "offset " << offset;
        EXPECT_NEAR(box.right(), expected.right(), 1) << "offset " << offset;
    }
}

// Where a typist usually is: the caret at the end has a box as wide as the
// caret and as high as the line, just after the last character.
TEST_F(LineEditAccessibleTest, TheCaretAtTheEndHasABox)
{
    field->setText(QStringLiteral("10000"));
    field->end(false);
    const QRect last = Text()->characterRect(4);
    const QRect caret = Text()->characterRect(5);
    EXPECT_EQ(caret.width(),
              field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field));
    EXPECT_EQ(caret.height(), last.height());
    EXPECT_EQ(caret.top(), last.top());
    EXPECT_NEAR(caret.left(), last.left() + last.width(), 1);
    EXPECT_TRUE(Text()->characterRect(6).isNull());
}

TEST_F(LineEditAccessibleTest, NeverTellsAPassword)
{
    field->setText(QStringLiteral("5300"));
    field->setEchoMode(QLineEdit::Password);
    int start = -1;
    int end = -1;
    EXPECT_EQ(Accessible()->text(QAccessible::Value), QStringLiteral("****"));
    EXPECT_EQ(Text()->text(0, 4), QStringLiteral("****"));
    EXPECT_EQ(Text()->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("****"));
    field->setEchoMode(QLineEdit::NoEcho);
    EXPECT_EQ(Text()->characterCount(), 0);
}

TEST_F(LineEditAccessibleTest, EditsAsAScreenReaderAsks)
{
    field->setText(QStringLiteral("10000"));
    QAccessibleEditableTextInterface *editable = Accessible()->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(0, QStringLiteral("2"));
    EXPECT_EQ(field->text(), QStringLiteral("210000"));
    editable->deleteText(1, 2);
    EXPECT_EQ(field->text(), QStringLiteral("20000"));
    editable->replaceText(0, 1, QStringLiteral("7"));
    EXPECT_EQ(field->text(), QStringLiteral("70000"));
    Accessible()->setText(QAccessible::Value, QStringLiteral("5300"));
    EXPECT_EQ(field->text(), QStringLiteral("5300"));
}

// The events of typing and moving go out with this interface, which a
// screen reader then asks; and a syllable in composition, which the field
// shows but does not hold yet, stays out of the text until it is committed.
TEST_F(LineEditAccessibleTest, TellsOfTypingMovingAndComposing)
{
    QAccessibleTextCursorEvent moved(field, 2);
    EXPECT_NE(dynamic_cast<LineEditAccessible *>(moved.accessibleInterface()), nullptr);
    QAccessibleTextInsertEvent inserted(field, 0, QStringLiteral("7"));
    EXPECT_EQ(inserted.accessibleInterface(), Accessible());

    QTest::keyClicks(field, QStringLiteral("70"));
    QInputMethodEvent composing(QStringLiteral("가"), {});
    QApplication::sendEvent(field, &composing);
    EXPECT_EQ(Text()->characterCount(), 2);
    int start = -1;
    int end = -1;
    EXPECT_EQ(Text()->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("70"));
    QInputMethodEvent committing;
    committing.setCommitString(QStringLiteral("가"));
    QApplication::sendEvent(field, &committing);

    EXPECT_EQ(field->text(), QStringLiteral("70가"));
    EXPECT_EQ(Text()->cursorPosition(), 3);
    EXPECT_EQ(Text()->textAtOffset(2, QAccessible::CharBoundary, &start, &end),
              QStringLiteral("가"));
}

} // namespace
