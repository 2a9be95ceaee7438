#include "toolkit/Announcer.h"

#include "ShownAnnouncements.h"
#include "WaitUntil.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<QString> &Shown() { return shown.names; }

    ShownAnnouncements shown;
    QWidget window;
    QLineEdit *field = nullptr;
};

TEST_F(AnnouncerTest, SaysWhatOnePassOfTheLoopGivesAsOneNotification)
{
    Announcer &announcer = Announcer::Of(*field);
    announcer.Say(QStringLiteral("손님:저기요"));
    announcer.Say(QStringLiteral(" "));
    announcer.Say(QStringLiteral("나:네"));
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty(); }));

    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("손님:저기요\n나:네")});
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&announcer);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("손님:저기요\n나:네"));
}

TEST_F(AnnouncerTest, ShowsItselfAnewForEachAnnouncement)
{
    Announcer::Of(window).Say(QStringLiteral("하나"));
    ASSERT_TRUE(WaitUntil([&] { return Shown().size() == 1; }));
    Announcer::Of(window).Say(QStringLiteral("둘"));
    ASSERT_TRUE(WaitUntil([&] { return Shown().size() == 2; }));

    EXPECT_EQ(Shown(), (std::vector<QString>{QStringLiteral("하나"), QStringLiteral("둘")}));
}

TEST_F(AnnouncerTest, BlanksAloneSayNothing)
{
    Announcer::Of(window).Say(QStringLiteral(" "));
    Announcer::Of(window).Say(QString());
    Announcer::Of(window).Say(QStringLiteral("끝"));
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty(); }));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("끝")});
}

TEST_F(AnnouncerTest, IsOneForTheWholeWindow)
{
    QWidget other;
    EXPECT_EQ(&Announcer::Of(*field), &Announcer::Of(window));
    EXPECT_EQ(Announcer::Of(window).parentWidget(), &window);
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
    EXPECT_TRUE(Announcer::Of(window).rect().isEmpty());
    EXPECT_EQ(Announcer::Of(window).focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectionStart(), 1);
    EXPECT_EQ(field->selectedText(), QStringLiteral("00"));
    EXPECT_EQ(field->text(), QStringLiteral("7000"));
}

} // namespace
