#include "toolkit/TMemo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

struct Append {
    const char *name;
    QString before;
    QString line;
    QString after;
};

void PrintTo(const Append &append, std::ostream *out)
{
    *out << append.name;
}

class TMemoAppend : public testing::TestWithParam<Append> {};

TEST_P(TMemoAppend, PutsTheLineOnALineOfItsOwnAtTheEnd)
{
    TMemo memo;
    memo.setPlainText(GetParam().before);
    // The player's caret and selection at the start change nothing.
    QTextCursor start(memo.document());
    start.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    start.setPosition(0, QTextCursor::KeepAnchor);
    memo.setTextCursor(start);

    memo.AppendLine(GetParam().line);

    EXPECT_EQ(memo.toPlainText(), GetParam().after);
    EXPECT_EQ(memo.textCursor().position(), memo.document()->characterCount() - 1);
    EXPECT_FALSE(memo.textCursor().hasSelection());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TMemoAppend,
    testing::Values(Append{"AfterABreak", "나:가게 오픈합니다!\n \n", "손님:살게요!",
                           "나:가게 오픈합니다!\n \n손님:살게요!\n"},
                    Append{"AfterThePlayersUnfinishedLine", "a\n메모", "나:", "a\n메모\n나:"},
                    Append{"IntoAnEmptiedLog", "", "나:첫 줄", "나:첫 줄\n"},
                    Append{"BlankLine", "a\n", " ", "a\n \n"},
                    Append{"EmptyLine", "a\n", "", "a\n\n"},
                    Append{"BreaksInsideTheLineShowAsBlanks", "a\n",
                           QStringLiteral("나:하나\n둘\r\n셋\r넷\u2028다섯\u2029여섯\uFDD0\uFDD1"),
                           QStringLiteral("a\n나:하나 둘  셋 넷 다섯 여섯  \n")}),
    [](const testing::TestParamInfo<Append> &test) { return test.param.name; });

TEST(TMemo, AppendScrollsTheEndIntoView)
{
    TMemo memo;
    memo.resize(217, 200);
    memo.show();
    for (int line = 0; line < 200; ++line)
        memo.AppendLine(QString::number(line));
    memo.verticalScrollBar()->setValue(0);

    memo.AppendLine(QStringLiteral("newest"));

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

void PrintTo(const Painted &painted, std::ostream *out)
{
    *out << painted.name;
}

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
        memo->AppendLine(line);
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
    [](const testing::TestParamInfo<Painted> &test) { return test.param.name; });

TEST(TMemo, LongLineWrapsOverRowsButStaysOneLine)
{
    TMemo memo;
    memo.resize(217, 300);
    memo.show();
    memo.AppendLine(QString(300, QChar(u'가')));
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
    memo.AppendLine(QStringLiteral("appended"));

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
    auto *next = new TMemo(&window);
    window.show();
    memo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(memo, Qt::Key_Tab);

    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(memo->toPlainText(), QString());
}

} // namespace
