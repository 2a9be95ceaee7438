#include "FormFixture.h"
#include "PerItem.h"
#include "WaitUntil.h"

#include "NamedCases.h"

#include "runtime/BoundForStrToInt.h"
#include "ui/StatusRefresh.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <optional>
#include <random>

namespace {

using NamedCases::PrintTo;

using Event = ReportRecorder::Event;

QString RefusalOf(const QString &text)
{
    return QStringLiteral("'\u2068") + text +
           QStringLiteral("\u2069'은(는) 올바른 정수가 아닙니다.");
}

// Waits for the report that a failure lasting a second brings.
::testing::AssertionResult ReportCame(const ReportRecorder &reports)
{
    if (WaitUntil([&] { return !reports.events.empty(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no report came";
}

struct InvalidPrice {
    const char *name;
    QString text;
};

class PriceFieldTest : public FormFixture, public testing::WithParamInterface<InvalidPrice> {};

TEST_P(PriceFieldTest, InvalidPriceIsReportedOnceWhileTheGameGoesOn)
{
    const QString invalid = GetParam().text;
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    TypeOver(form->Edit1, invalid);
    TypeOver(form->Edit2, QStringLiteral("800"));
    EXPECT_TRUE(reports.events.empty()) << "reported before the failure lasted";

    ASSERT_TRUE(ReportCame(reports));
    ASSERT_EQ(reports.events,
              (std::vector<Event>{{Event::Open, form->Timer1, RefusalOf(invalid)}}));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2);
    EXPECT_EQ(form->Edit1->text(), invalid);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("800"));

    // Visits go on at the kept price; the captions wait for a valid field.
    SendCustomer(0, true);
    SendCustomer(1, true);
    EXPECT_TRUE(
        form->Memo1->toPlainText().contains(QStringLiteral("나:아, 그거요? 10000원입니다.")));
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("나:아, 그거요? 7000원입니다.")))
        << "a price after the failing field is not taken";
    EXPECT_EQ(ShopState.Income, 17000);
    EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:0원"));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("책:0번"));
    EXPECT_EQ(reports.events.size(), 1U);

    // Retyped key by key: each text the field holds on the way that is
    // refused in another way changes the report's text, and the first that
    // converts closes the report and shows the income and counts at once.
    const QString retyped = invalid + QStringLiteral("5");
    std::vector<Event> expected = {{Event::Open, form->Timer1, RefusalOf(invalid)}};
    for (qsizetype typed = 0; typed < retyped.size(); ++typed) {
        const QString refusal = RefusalOf(retyped.left(typed));
        if (refusal != expected.back().message)
            expected.push_back({Event::Update, form->Timer1, refusal});
    }
    expected.push_back({Event::Close, form->Timer1, {}});
    TypeOver(form->Edit1, retyped);
    EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:17000원"));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("책:1번"));
    EXPECT_EQ(form->Label9->text(), QStringLiteral("문구세트:1번"));
    std::array<std::int32_t, ItemCount> prices = InitialPrices();
    prices[0] = retyped.toInt();
    prices[1] = 800;
    EXPECT_EQ(ShopState.Price, prices);
    EXPECT_EQ(reports.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PriceFieldTest,
                         testing::Values(InvalidPrice{"Empty", QString()},
                                         InvalidPrice{"MinusSign", QStringLiteral("-")}),
                         NamedCases::CaseName);

// A burst of keys, faster than a player types, into a field whose report
// is open: the report follows each key's text.
TEST_F(FormFixture, LettersInAPriceKeepTheFieldAsTypedAndTheReportFollowsThem)
{
    TypeOver(form->Edit3, QStringLiteral("abc"));
    ASSERT_TRUE(ReportCame(reports));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("abc"));
    EXPECT_EQ(reports.events, (std::vector<Event>{{Event::Open, form->Timer1, RefusalOf("abc")}}));
    EXPECT_EQ(ShopState.Price[2], 5300);

    Type(form->Edit3, QStringLiteral("de"));
    EXPECT_EQ(reports.events,
              (std::vector<Event>{{Event::Open, form->Timer1, RefusalOf("abc")},
                                  {Event::Update, form->Timer1, RefusalOf("abcd")},
                                  {Event::Update, form->Timer1, RefusalOf("abcde")}}));
}

// The field keeps the line breaks of a pasted text and shows each as a
// blank; the report quotes it on one line, as the log would.
TEST_F(FormFixture, APriceOfSeveralLinesIsQuotedOnOne)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("12\n3\r\n4\u20285"));
    form->Edit2->selectAll();
    QTest::keyClick(form->Edit2, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->Edit2->text(), QStringLiteral("12\n3\r\n4\u20285"));
    ASSERT_TRUE(ReportCame(reports));
    ASSERT_EQ(reports.events.size(), 1U);
    EXPECT_EQ(reports.events[0].message, RefusalOf(QStringLiteral("12 3  4 5")));
}

// Texts of megabytes, as pasted: the report quotes their start, and leading
// zeros of any number still give the price after them.
struct LongPriceCase {
    const char *name;
    QString text;
    // The message of the report, or none when the price is taken.
    std::optional<QString> message;
};

class LongPrice : public FormFixture, public testing::WithParamInterface<LongPriceCase> {};

TEST_P(LongPrice, IsTakenOrReportedAsItsWholeText)
{
    const LongPriceCase &price = GetParam();
    form->Edit2->setText(price.text);
    if (price.message) {
        ASSERT_TRUE(ReportCame(reports));
        EXPECT_EQ(reports.events,
                  (std::vector<Event>{{Event::Open, form->Timer1, *price.message}}));
        EXPECT_EQ(ShopState.Price[1], 7000);
    } else {
        EXPECT_EQ(ShopState.Price[1], 6500);
        EXPECT_TRUE(reports.events.empty());
    }
    EXPECT_EQ(form->Edit2->text().size(), price.text.size()) << "the field lost text";
}

// This is 10,485,760, used below as a count of characters.
const qsizetype TenMebibytes = 10 << 20;

INSTANTIATE_TEST_SUITE_P(
    Texts, LongPrice,
    testing::Values(
        LongPriceCase{"TenMebibytesOfDigits", QString(TenMebibytes, u'9'),
                      QStringLiteral("'\u2068") + QString(32, u'9') +
                          QStringLiteral("…\u2069'은(는) 올바른 정수가 아닙니다.")},
        LongPriceCase{"TenMebibytesOfZerosThenAPrice",
                      QString(TenMebibytes, u'0') + QStringLiteral("6500"), std::nullopt},
        LongPriceCase{"APlusSignAndTenMebibytesOfZerosThenAPrice",
                      QStringLiteral("+") + QString(TenMebibytes, u'0') + QStringLiteral("6500"),
                      std::nullopt},
        // Characters of two UTF-16 units each, beyond what the
        // report quotes.
        LongPriceCase{"FiftyCharactersBeyondTheBasicPlane",
                      QString(QStringLiteral("\U0001F4B0")).repeated(50),
                      QStringLiteral("'\u2068") +
                          QString(QStringLiteral("\U0001F4B0")).repeated(32) +
                          QStringLiteral("…\u2069'은(는) 올바른 정수가 아닙니다.")},
        LongPriceCase{"TenMebibytesOfZerosThenALetter",
                      QString(TenMebibytes, u'0') + QStringLiteral("6500x"),
                      QStringLiteral("'\u2068") + QString(32, u'0') +
                          QStringLiteral("…\u2069'은(는) 올바른 정수가 아닙니다.")}),
    NamedCases::CaseName);

// The refresh bounds the field's own text, before converting it, exactly as
// BoundForStrToInt bounds the whole text in UTF-8: texts of the characters
// StrToInt tells apart, pairs of UTF-16 units and unpaired ones among them,
// around the lengths where the bound cuts. An unpaired surrogate is a
// replacement character, as toUcs4 makes it.
TEST(BoundPriceText, IsTheBoundOfTheWholeText)
{
    const QString pieces[] = {
        QStringLiteral("0"),          QStringLiteral("0"),    QStringLiteral("1"),
        QStringLiteral("-"),          QStringLiteral("x"),    QStringLiteral("가"),
        QStringLiteral("\U0001F4B0"), QString(QChar(0xD83D)), QString(QChar(0xDCB0))};
    std::mt19937 random(20270101);
    for (int trial = 0; trial < 5000; ++trial) {
        QString text = random() % 2 == 0 ? QStringLiteral("+") : QString();
        text += QString(static_cast<qsizetype>(random() % 3 == 0 ? random() % 60 : 0), u'0');
        const std::size_t length = random() % 60;
        for (std::size_t i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        const QList<uint> characters = text.toUcs4();
        const QByteArray whole =
            QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()),
                              characters.size())
                .toUtf8();
        ASSERT_EQ(BoundPriceText(text),
                  BoundForStrToInt({whole.constData(), static_cast<std::size_t>(whole.size())}))
            << "for '" << whole.toStdString() << "'";
    }
}

} // namespace
