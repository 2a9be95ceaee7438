#include "FormFixture.h"
#include "WaitUntil.h"

#include <QTest>

namespace {

using namespace std::chrono_literals;
using Event = ReportRecorder::Event;

class PriceFieldTest : public FormFixture, public testing::WithParamInterface<QString> {
protected:
    // Lets a few refresh ticks run.
    static void Ticks() { QTest::qWait(60); }
};

TEST_P(PriceFieldTest, InvalidPriceIsReportedOnceWhileTheGameGoesOn)
{
    const QString invalid = GetParam();
    const QString message = QStringLiteral("'\u2068") + invalid +
                            QStringLiteral("\u2069'은(는) 올바른 정수가 아닙니다.");
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    TypeOver(form->Edit1, invalid);
    Ticks();
    TypeOver(form->Edit2, QStringLiteral("800"));
    Ticks();
    EXPECT_TRUE(reports.events.empty()) << "reported before the failure lasted";

    reports.now = 1000ms;
    Ticks();
    ASSERT_EQ(reports.events, (std::vector<Event>{{Event::Open, form->Timer1, message}}));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2);
    EXPECT_EQ(form->Edit1->text(), invalid);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("800"));

    // Visits go on at the kept price; the captions wait for a valid field.
    SendCustomer(0, true);
    SendCustomer(1, true);
    Ticks();
    EXPECT_TRUE(
        form->Memo1->toPlainText().contains(QStringLiteral("나:아, 그거요? 10000원입니다.")));
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("나:아, 그거요? 7000원입니다.")))
        << "a price after the failing field is not taken";
    EXPECT_EQ(ShopState.Income, 17000);
    EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:0원"));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("책:0번"));
    EXPECT_EQ(reports.events.size(), 1U);

    TypeOver(form->Edit1, invalid + QStringLiteral("5"));
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:17000원"); }));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("책:1번"));
    EXPECT_EQ(form->Label9->text(), QStringLiteral("문구세트:1번"));
    EXPECT_EQ(ShopState.Price,
              (std::array<std::int32_t, 4>{(invalid + "5").toInt(), 800, 5300, 1000}));
    EXPECT_EQ(reports.events, (std::vector<Event>{{Event::Open, form->Timer1, message},
                                                  {Event::Close, form->Timer1, {}}}));
}

INSTANTIATE_TEST_SUITE_P(Texts, PriceFieldTest, testing::Values(QString(), QStringLiteral("-")),
                         [](const testing::TestParamInfo<QString> &test) {
                             return test.index == 0 ? "Empty" : "MinusSign";
                         });

TEST_F(FormFixture, LettersInAPriceKeepTheFieldAsTyped)
{
    TypeOver(form->Edit3, QStringLiteral("abc"));
    QTest::qWait(30);
    reports.now = 1000ms;
    QTest::qWait(60);
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("abc"));
    ASSERT_EQ(reports.events.size(), 1U);
    EXPECT_EQ(reports.events[0].message,
              QStringLiteral("'\u2068abc\u2069'은(는) 올바른 정수가 아닙니다."));
    EXPECT_EQ(ShopState.Price[2], 5300);
}

} // namespace
