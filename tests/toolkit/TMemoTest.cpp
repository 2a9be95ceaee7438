#include "toolkit/TMemo.h"

#include "toolkit/LongWordLayout.h"

#include "CountedClipboard.h"

#include "NamedCases.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

using NamedCases::PrintTo;

struct Append {
    const char *name;
    QString before;
    QStringList lines;
    QString after;
};

class TMemoAppend : public testing::TestWithParam<Append> {};

TEST_P(TMemoAppend, PutsEachLineOnALineOfItsOwnAtTheEnd)
{
    TMemo memo;
    memo.setPlainText(GetParam().before);
    // The player's caret and selection at the start change nothing.
    QTextCursor start(memo.document());
    start.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    start.setPosition(0, QTextCursor::KeepAnchor);
    memo.setTextCursor(start);

    memo.AppendLines(GetParam().lines);

    EXPECT_EQ(memo.toPlainText(), GetParam().after);
    EXPECT_EQ(memo.textCursor().position(), memo.document()->characterCount() - 1);
    EXPECT_FALSE(memo.textCursor().hasSelection());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TMemoAppend,
    testing::Values(
        Append{"AfterABreak",
               "나:가게 오픈합니다!\n \n",
               {"손님:살게요!"},
               "나:가게 오픈합니다!\n \n손님:살게요!\n"},
        Append{"AfterThePlayersUnfinishedLine", "a\n메모", {"나:"}, "a\n메모\n나:"},
        Append{"IntoAnEmptiedLog", "", {"나:첫 줄"}, "나:첫 줄\n"},
        Append{"BlankLine", "a\n", {" "}, "a\n \n"}, Append{"EmptyLine", "a\n", {""}, "a\n\n"},
        Append{"BreaksInsideTheLineShowAsBlanks",
               "a\n",
               {QStringLiteral("나:하나\n둘\r\n셋\r넷\u2028다섯\u2029여섯\uFDD0\uFDD1")},
               QStringLiteral("a\n나:하나 둘  셋 넷 다섯 여섯  \n")},
        Append{"SeveralAfterABreak", "a\n", {"나:안녕", " "}, "a\n나:안녕\n \n"},
        Append{
            "SeveralAfterThePlayersUnfinishedLine", "메모", {"나:안녕", " "}, "메모\n나:안녕\n "},
        // An empty text ends the player's line; what follows
        // starts a line of its own.
        Append{"EmptyEndsThePlayersLine", "메모", {"", "나:", " "}, "메모\n나:\n \n"}),
    NamedCases::CaseName);

TEST(TMemo, NoLinesLeaveTheTextAndTheCaret)
{
    TMemo memo;
    memo.setPlainText(QStringLiteral("a\n메모"));
    memo.moveCursor(QTextCursor::Start);

    memo.AppendLines({});

    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a\n메모"));
    EXPECT_EQ(memo.textCursor().position(), 0);
}

TEST(TMemo, AppendScrollsTheEndIntoView)
{
    TMemo memo;
    memo.resize(217, 200);
    memo.show();
    for (int line = 0; line < 200; ++line)
        memo.AppendLines({QString::number(line)});
    memo.verticalScrollBar()->setValue(0);

    memo.AppendLines({QStringLiteral("newest")});

    EXPECT_GT(memo.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect()));
    QTextCursor newest(memo.document()->lastBlock().previous());
    EXPECT_EQ(newest.block().text(), QStringLiteral("newest"));
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect(newest)));
}

// What the appends left on the screen, painted bit by bit as the game
// paints them (lines moved by the scroll, the changed ones repainted, the
// scroll bar where its slider was and is), is what painting the whole memo
// and its scroll bar afresh shows.
struct Painted {
    const char *name;
    int linesBefore;
    QString unfinished;
    QStringList appended;
};

class TMemoPainted : public testing::TestWithParam<Painted> {};

TEST_P(TMemoPainted, AppendsShowWhatAWholePaintShows)
{
    QWidget window;
    window.resize(240, 320);
    auto *memo = new TMemo(&window);
    memo->setGeometry(0, 0, 217, 300);
    // No caret, which blinks on a timer of its own.
    memo->setFocusPolicy(Qt::NoFocus);
    QString before;
    for (int line = 0; line < GetParam().linesBefore; ++line)
        before += QStringLiteral("나:%1번째 줄\n").arg(line);
    memo->setPlainText(before + GetParam().unfinished);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const QString &line : GetParam().appended) {
        memo->AppendLines({line});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    const auto expectShownAsPaintedWhole = [&](QWidget *part) {
        const QRect area(part->mapTo(&window, QPoint(0, 0)), part->size());
        const qreal ratio = shown.devicePixelRatio();
        const QRect scaled(area.topLeft() * ratio, area.size() * ratio);
        EXPECT_EQ(shown.copy(scaled).convertToFormat(QImage::Format_RGB32),
                  part->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << part->metaObject()->className();
    };
    expectShownAsPaintedWhole(memo->viewport());
    if (memo->verticalScrollBar()->isVisible())
        expectShownAsPaintedWhole(memo->verticalScrollBar());
}

const QString LongLine =
    QStringLiteral("손님:저기요, 리락쿠마문구세트를 사고 싶은데 얼마인지 알려 주실래요?");

INSTANTIATE_TEST_SUITE_P(
    Logs, TMemoPainted,
    testing::Values(
        Painted{"FillingUp", 3, {}, {QStringLiteral("손님:살게요!"), QStringLiteral(" ")}},
        Painted{"ScrolledAtTheEnd",
                40,
                {},
                {QStringLiteral("손님:살게요!"), QStringLiteral("나:다른 손님은 언제 올까..."),
                 QStringLiteral(" ")}},
        Painted{"LongLinesWrapping", 40, {}, {LongLine, LongLine, QStringLiteral(" ")}},
        Painted{"AfterThePlayersUnfinishedLine",
                40,
                QStringLiteral("메모"),
                {QStringLiteral("나:"), QStringLiteral(" ")}},
        Painted{"FillingPastTheBottom", 12, {}, QStringList(8, QStringLiteral("나:한 줄"))},
        Painted{"LongSliderShrinking", 20, {}, QStringList(6, QStringLiteral("나:한 줄"))},
        Painted{"ShortSliderAtTheEnd", 400, {}, QStringList(5, QStringLiteral("나:한 줄"))}),
    NamedCases::CaseName);

TEST(TMemo, LongLineWrapsOverRowsButStaysOneLine)
{
    TMemo memo;
    memo.resize(217, 300);
    memo.show();
    memo.AppendLines({QString(300, QChar(u'가'))});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));

    EXPECT_EQ(memo.toPlainText().count(QLatin1Char('\n')), 1);
    EXPECT_GT(memo.document()->firstBlock().layout()->lineCount(), 1);
}

// Qt's document keeps one undo history for the whole text, and the program's
// lines are kept out of it by turning it off, which empties it (see the
// README): the player's edits before an appended line are not undone, nor is
// the line itself; edits after it are.
TEST(TMemo, AppendedLineEmptiesTheUndoHistoryBeforeIt)
{
    TMemo memo;
    memo.show();
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("typed"));
    memo.AppendLines({QStringLiteral("appended")});

    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("typed\nappended"));

    QTest::keyClicks(&memo, QStringLiteral("!"));
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("typed\nappended"));
}

// Qt 6.4 takes the first of the pasted data's formats without looking
// whether there is one: a paste from a clipboard that nobody owns, or whose
// owner offers nothing, crashed a memo.
TEST(TMemo, PasteFromAnEmptyClipboardAddsNothing)
{
    TMemo memo;
    memo.setPlainText(QStringLiteral("kept"));
    memo.show();
    memo.setFocus();
    // What X11's clipboard gives while nobody owns it: data of no format.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);

    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(memo.toPlainText(), QStringLiteral("kept"));
}

TEST(TMemo, TabMovesTheFocusOn)
{
    QWidget window;
    auto *memo = new TMemo(&window);
    // Created second, so it follows the first memo in the tab order.
    auto *next = new TMemo(&window);
    window.show();
    memo->setFocus();
    // A widget has the keyboard focus only while its window is active, so hasFocus() would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(memo, Qt::Key_Tab);

    EXPECT_TRUE(next->hasFocus());
    // An empty text shows that the Tab key was not also typed into the memo.
    EXPECT_EQ(memo->toPlainText(), QString());
}

// Where each row of a line starts, as its memo wrapped it.
std::vector<int> RowStarts(const QPlainTextEdit &memo, int lineNumber)
{
    const QTextBlock line = memo.document()->findBlockByNumber(lineNumber);
    memo.document()->documentLayout()->blockBoundingRect(line);
    std::vector<int> starts;
    for (int row = 0; row < line.layout()->lineCount(); ++row)
        starts.push_back(line.layout()->lineAt(row).textStart());
    return starts;
}

// A memo as the log stands in the design, with its text, shown.
void ShowAsTheLog(QPlainTextEdit &memo, const QString &text)
{
    memo.resize(217, 300);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setPlainText(text);
    memo.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&memo));
}

const QString Digits(LongWordLayout::LongestWrappedWord + 4'000, QLatin1Char('7'));
const QString Words =
    QStringLiteral("나:저기요, 리락쿠마문구세트를 사고 싶은데 얼마인지 알려 주실래요? ")
        .repeated(40);

// Lines of ordinary words, and a word as long as the memo wraps at word
// boundaries, are Qt's, row for row and pixel for pixel; only a word longer
// than that is broken anywhere, in its own line alone.
TEST(TMemoWrap, OrdinaryLinesWrapAsQtsAndALongWordBreaksAnywhere)
{
    const QString longestWrapped(LongWordLayout::LongestWrappedWord - 1, QLatin1Char('5'));
    const QString text =
        QStringList{Words, longestWrapped, QStringLiteral("word ") + Digits + QStringLiteral(" 끝"),
                    Words}
            .join(QLatin1Char('\n'));
    TMemo memo;
    QPlainTextEdit wordBoundary;
    QPlainTextEdit anywhere;
    anywhere.setWordWrapMode(QTextOption::WrapAnywhere);
    for (QPlainTextEdit *shown : {static_cast<QPlainTextEdit *>(&memo), &wordBoundary, &anywhere})
        ShowAsTheLog(*shown, text);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));

    for (const int line : {0, 1, 3})
        EXPECT_EQ(RowStarts(memo, line), RowStarts(wordBoundary, line)) << "line " << line;
    EXPECT_EQ(RowStarts(memo, 2), RowStarts(anywhere, 2));
    EXPECT_NE(RowStarts(memo, 2), RowStarts(wordBoundary, 2)) << "the rows show no difference";
    memo.verticalScrollBar()->setValue(0);
    wordBoundary.verticalScrollBar()->setValue(0);
    EXPECT_EQ(memo.viewport()->grab().toImage(), wordBoundary.viewport()->grab().toImage());
}

// An edit inside a line with a long word, which Qt lays out again at once,
// keeps it broken anywhere; one that takes the long word away gives the
// line back to Qt's wrap.
TEST(TMemoWrap, EditsInALineWithALongWordKeepItBrokenAnywhere)
{
    TMemo memo;
    ShowAsTheLog(memo, QStringLiteral("word ") + Digits);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QTextCursor middle(memo.document());
    middle.setPosition(2'000);
    memo.setTextCursor(middle);
    memo.setFocus();

    QTest::keyClicks(&memo, QStringLiteral("12345"));

    QPlainTextEdit anywhere;
    anywhere.setWordWrapMode(QTextOption::WrapAnywhere);
    ShowAsTheLog(anywhere, memo.toPlainText());
    EXPECT_EQ(RowStarts(memo, 0), RowStarts(anywhere, 0));
    const QRect caret = memo.cursorRect();
    EXPECT_TRUE(memo.viewport()->rect().contains(caret.center()));

    memo.selectAll();
    QTest::keyClicks(&memo, QStringLiteral("a short line"));
    QPlainTextEdit wordBoundary;
    ShowAsTheLog(wordBoundary, memo.toPlainText());
    EXPECT_EQ(RowStarts(memo, 0), RowStarts(wordBoundary, 0));
}

// The credits memo and the log are the same kind: a long word pasted into
// either breaks anywhere.
TEST(TMemoWrap, AnAppendedLongWordBreaksAnywhereAtTheMemosWidth)
{
    TMemo memo;
    ShowAsTheLog(memo, QStringLiteral("나:가게 오픈합니다!\n"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    memo.AppendLines({Digits});

    const QTextBlock line = memo.document()->findBlockByNumber(1);
    const std::vector<int> starts = RowStarts(memo, 1);
    ASSERT_GT(starts.size(), 2u);
    // Every row but the last holds as many digits as the first.
    for (std::size_t row = 1; row + 1 < starts.size(); ++row)
        EXPECT_EQ(starts[row] - starts[row - 1], starts[1]) << "row " << row;
    EXPECT_LE(line.layout()->lineAt(0).naturalTextWidth(), memo.viewport()->width());
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect().center()));
}

// A paste reads the clipboard's text as often as QPlainTextEdit's does, to
// check its room and insert it alike.
TEST(TMemo, APasteReadsTheClipboardAsOftenAsQPlainTextEdit)
{
    QPlainTextEdit reference;
    TMemo memo;
    int reads[2] = {};
    QString texts[2];
    int edit = 0;
    for (QPlainTextEdit *pasting : {&reference, static_cast<QPlainTextEdit *>(&memo)}) {
        pasting->setPlainText(QStringLiteral("나:가게 오픈합니다!\n"));
        pasting->show();
        pasting->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pasting));
        pasting->moveCursor(QTextCursor::End);
        const CountedText *offered =
            CountedText::Offer(QStringLiteral("[PASTE]"), QClipboard::Clipboard);
        QTest::keyClick(pasting, Qt::Key_V, Qt::ControlModifier);
        reads[edit] = offered->Reads();
        texts[edit++] = pasting->toPlainText();
    }
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_GT(reads[0], 0);
    EXPECT_EQ(reads[1], reads[0]) << "QPlainTextEdit read the clipboard " << reads[0] << " times";
}

} // namespace
