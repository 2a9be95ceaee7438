#include "FormFixture.h"
#include "ShownAnnouncements.h"
#include "WaitUntil.h"

#include "ui/HearingKeys.h"

#include <QApplication>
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

// The income's caption, then each item's units sold.
QStringList Captions(const TForm1 &form)
{
    QStringList captions = {form.Label4->text()};
    for (const ItemControls &item : form.Items)
        captions.append(item.SoldCaption->text());
    return captions;
}

// The status key, in whichever control has the focus, speaks the whole
// status; the repeat key the last exchange, not the status. Neither moves
// the focus, changes a caption or writes to the log.
TEST_F(SpokenConversationTest, TheStatusAndTheLastExchangeAreSpokenOnDemand)
{
    SendCustomer(1, true);
    const QString sale = Announced();
    // In the captions' words: "수입:7000원 책:0번 문구세트:1번 USB지우개:0번 뽑기:0번".
    QString status = QStringLiteral("수입:7000원");
    for (std::size_t item = 0; item < ItemCount; ++item)
        status += QLatin1Char(' ') + QString::fromUtf8(Catalogue[item].CaptionPrefix) +
                  QStringLiteral("%1번").arg(item == 1 ? 1 : 0);
    ASSERT_TRUE(WaitUntil([&] { return Captions(*form).join(QLatin1Char(' ')) == status; }))
        << "the captions never showed the sale";
    for (QWidget *control :
         std::initializer_list<QWidget *>{form->Edit2, form->Memo1, form->Edit5}) {
        control->setFocus();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == control; }));
        const QStringList captions = Captions(*form);
        const QStringList log = LogLines();

        QTest::keyClick(control, HearingKeys::Status[0].key());
        EXPECT_EQ(Announced(), status) << control->objectName().toStdString();
        QTest::keyClick(control, HearingKeys::Repeat[0].key());
        EXPECT_EQ(Announced(), sale) << control->objectName().toStdString();

        EXPECT_EQ(QApplication::focusWidget(), control);
        EXPECT_EQ(Captions(*form), captions);
        EXPECT_EQ(LogLines(), log);
    }
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("7000")) << "a key was typed into the field";
}

} // namespace
