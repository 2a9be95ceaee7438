#include "toolkit/Announcer.h"

#include "ShownAnnouncements.h"
#include "WaitUntil.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A window with a field that holds the focus and a text selected in it.
class AnnouncerTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        field = new QLineEdit(QStringLiteral("7000"), &window);
        window.show();
        field->setFocus();
        field->setSelection(1, 2);
        // The focus check needs an active window; a fatal failure here keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<QString> &Shown() { return shown.words; }

    // Declared before the window, so it is already listening when the window is built and is
    // destroyed after it.
    ShownAnnouncements shown;
    QWidget window;
    QLineEdit *field = nullptr;
};

// The words are a label's inside a notification that has no name: Orca
// speaks the name and the labels, and brailles the labels whose words the
// name does not hold.
TEST_F(AnnouncerTest, SaysWhatOnePassOfTheLoopGivesAsOneNotification)
{
    Announcer &announcer = Announcer::Of(*field);
    announcer.Say(QStringLiteral("손님:저기요"));
    announcer.Say(QStringLiteral(" "));
    announcer.Say(QStringLiteral("나:네"));
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty(); }));

    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("손님:저기요\n나:네")});
    ASSERT_EQ(announcer.Notices().size(), 1u);
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(announcer.Notices().back());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString());
    EXPECT_EQ(accessible->text(QAccessible::Description), QString());
    ASSERT_EQ(accessible->childCount(), 1);
    QAccessibleInterface *label = accessible->child(0);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("손님:저기요\n나:네"));
    EXPECT_FALSE(label->state().invisible) << "a screen reader reads only the labels it sees";
}

// Words that look like markup are said as they were written.
TEST_F(AnnouncerTest, SaysMarkupAsPlainText)
{
    Announcer::Of(window).Say(QStringLiteral("나:<b>안녕</b> &amp;"));
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty(); }));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("나:<b>안녕</b> &amp;")});
}

// A screen reader that is behind reads an earlier announcement after the
// next one was made: its words must still be there.
TEST_F(AnnouncerTest, GivesEachAnnouncementANoticeThatKeepsItsWords)
{
    Announcer &announcer = Announcer::Of(window);
    announcer.Say(QStringLiteral("하나"));
    ASSERT_TRUE(WaitUntil([&] { return Shown().size() == 1; }));
    announcer.Say(QStringLiteral("둘"));
    ASSERT_TRUE(WaitUntil([&] { return Shown().size() == 2; }));

    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("하나"), QStringLiteral("둘")}));
    ASSERT_EQ(announcer.Notices().size(), 2u);
    EXPECT_EQ(NoticeWords(announcer.Notices().front()), QStringLiteral("하나"));
    EXPECT_EQ(NoticeWords(announcer.Notices().back()), QStringLiteral("둘"));
    // Hiding the first would undo its showing before a screen reader that
    // is behind has read it.
    EXPECT_TRUE(announcer.Notices().front()->isVisible()) << "an earlier notice was hidden";
    EXPECT_TRUE(announcer.Notices().back()->isVisible());
}

// However long the game goes on, the window holds no more than the notices
// kept: the oldest goes as the newest comes.
TEST_F(AnnouncerTest, KeepsOnlyTheNewestNotices)
{
    Announcer &announcer = Announcer::Of(window);
    const std::size_t said = Announcer::Kept + 2;
    for (std::size_t i = 1; i <= said; ++i) {
        announcer.Say(QString::number(i));
        ASSERT_TRUE(WaitUntil([&] { return Shown().size() == i; }));
    }

    const QList<AnnouncementNotice *> inWindow = window.findChildren<AnnouncementNotice *>();
    EXPECT_EQ(static_cast<std::size_t>(inWindow.size()), Announcer::Kept);
    ASSERT_EQ(announcer.Notices().size(), Announcer::Kept);
    EXPECT_EQ(NoticeWords(announcer.Notices().front()), QStringLiteral("3"));
    EXPECT_EQ(NoticeWords(announcer.Notices().back()), QString::number(said));
}

// A customer comes at most once a second, and a screen reader that fell a
// minute behind still finds each notice: one is kept through the 60
// announcements after it, with its words.
TEST_F(AnnouncerTest, KeepsANoticeThroughAMinuteOfCustomers)
{
    Announcer &announcer = Announcer::Of(window);
    constexpr std::size_t Later = 60;
    for (std::size_t i = 0; i <= Later; ++i) {
        announcer.Say(QString::number(i));
        ASSERT_TRUE(WaitUntil([&] { return Shown().size() == i + 1; }));
    }

    const QList<AnnouncementNotice *> inWindow = window.findChildren<AnnouncementNotice *>();
    EXPECT_TRUE(std::any_of(inWindow.begin(), inWindow.end(), [](AnnouncementNotice *notice) {
        return NoticeWords(notice) == QStringLiteral("0");
    })) << "the first notice gave way before 60 more";
}

TEST_F(AnnouncerTest, BlanksAloneSayNothing)
{
    Announcer::Of(window).Say(QStringLiteral(" "));
    Announcer::Of(window).Say(QString());
    // Gives the wait something to end on; had a blank counted, it would show up in this name or in
    // one of its own.
    Announcer::Of(window).Say(QStringLiteral("끝"));
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty(); }));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("끝")});
}

// A field and its window share an announcer, which is the window's child and so is destroyed with
// it; another window has its own.
TEST_F(AnnouncerTest, IsOneForTheWholeWindow)
{
    QWidget other;
    EXPECT_EQ(&Announcer::Of(*field), &Announcer::Of(window));
    EXPECT_EQ(Announcer::Of(window).parent(), &window);
    EXPECT_NE(&Announcer::Of(other), &Announcer::Of(window));
}

// Nothing a sighted player sees changes, and the keys stay where they were.
TEST_F(AnnouncerTest, ShowsNothingAndLeavesTheFocusAndTheSelection)
{
    const QImage before = window.grab().toImage();
    Announcer::Of(window).Say(QStringLiteral("손님:살게요!"));
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty(); }));
    QCoreApplication::processEvents();

    EXPECT_EQ(window.grab().toImage(), before);
    ASSERT_EQ(Announcer::Of(window).Notices().size(), 1u);
    const QWidget &notice = *Announcer::Of(window).Notices().back();
    // Empty in area yet shown, because the Show event is what reaches the screen reader while
    // nothing is painted.
    EXPECT_TRUE(notice.rect().isEmpty());
    EXPECT_EQ(notice.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectionStart(), 1);
    // setSelection(1, 2) took two characters from index 1 of 7000.
    EXPECT_EQ(field->selectedText(), QStringLiteral("00"));
    EXPECT_EQ(field->text(), QStringLiteral("7000"));
}

} // namespace
