#include "FormFixture.h"
#include "ShownAnnouncements.h"
#include "WaitUntil.h"

#include <QTest>

namespace {

// What a screen reader is given of each exchange: its lines as the log
// gets them, without the separator; after a sale, the new takings in the
// captions' words. The log itself gets the lines alone.
class SpokenConversationTest : public FormFixture {
protected:
    // Waits for the announcement that the last exchange brings.
    QString Announced()
    {
        const std::size_t count = ++announcements;
        WaitUntil([&] { return shown.names.size() >= count; });
        return shown.names.size() == count ? shown.names.back() : QString();
    }

    ShownAnnouncements shown;
    std::size_t announcements = 0;
};

TEST_F(SpokenConversationTest, AVisitIsSpokenLineByLineAndASaleWithTheTakings)
{
    SendCustomer(0, false);
    EXPECT_EQ(Announced(), QStringLiteral("손님:저기요, 책를 사고 싶은데...\n"
                                          "나:아, 그거요? 10000원입니다.\n"
                                          "손님:안 사요\n"
                                          "나:다른 손님은 언제 올까..."));
    SendCustomer(1, true);
    EXPECT_EQ(Announced(), QStringLiteral("손님:저기요, 리락쿠마문구세트를 사고 싶은데...\n"
                                          "나:아, 그거요? 7000원입니다.\n"
                                          "손님:살게요!\n"
                                          "나:다른 손님은 언제 올까...\n"
                                          "수입:7000원 문구세트:1번"));
    SendCustomer(1, true);
    EXPECT_TRUE(Announced().endsWith(QStringLiteral("\n수입:14000원 문구세트:2번")));
    EXPECT_EQ(LogLines().size(), 3 + 3 * 5) << "the takings went into the log";
    EXPECT_EQ(LogLines().last(), QStringLiteral(" "));
}

TEST_F(SpokenConversationTest, APlayersRemarkIsSpoken)
{
    form->Edit5->setText(QStringLiteral("어서 오세요"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(Announced(), QStringLiteral("나:어서 오세요"));
}

} // namespace
