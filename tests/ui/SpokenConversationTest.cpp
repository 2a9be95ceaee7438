#include "FormFixture.h"
#include "RecordingLog.h"
#include "Seeds.h"
#include "ShownAnnouncements.h"
#include "WaitUntil.h"

#include "runtime/Exception.h"
#include "shop/VisitCustomer.h"
#include "ui/HearingKeys.h"
#include "ui/LoggedExchange.h"

#include <QApplication>
#include <QTest>

#include <initializer_list>

namespace {

// What a screen reader is given of each exchange: by default a visit in a
// few words (the item, the price, the answer and after a sale the income),
// or, switched, its lines as the log gets them, without the separator, and
// after a sale the new takings in the captions' words. The log itself gets
// the lines alone, the same in either wording.
class SpokenConversationTest : public FormFixture {
protected:
    // Waits for the announcement that the last exchange or key brings.
    QString Announced()
    {
        const std::size_t count = ++announcements;
        WaitUntil([&] { return shown.words.size() >= count; });
        return shown.words.size() == count ? shown.words.back() : QString();
    }

    void Press(const QKeySequence &key, QWidget *control = nullptr)
    {
        QTest::keyClick(control ? control : form->Edit2, key[0].key());
    }

    ShownAnnouncements shown;
    std::size_t announcements = 0;
};

const QString BookRefused = QStringLiteral("손님:저기요, 책를 사고 싶은데...\n"
                                           "나:아, 그거요? 10000원입니다.\n"
                                           "손님:안 사요\n"
                                           "나:다른 손님은 언제 올까...");
const QString SetBought = QStringLiteral("손님:저기요, 리락쿠마문구세트를 사고 싶은데...\n"
                                         "나:아, 그거요? 7000원입니다.\n"
                                         "손님:살게요!\n"
                                         "나:다른 손님은 언제 올까...\n"
                                         "수입:7000원 문구세트:1번");

TEST_F(SpokenConversationTest, AVisitIsAnnouncedInAFewWords)
{
    SendCustomer(0, false);
    EXPECT_EQ(Announced(), QStringLiteral("책 10000원, 안 사요"));
    SendCustomer(1, true);
    EXPECT_EQ(Announced(), QStringLiteral("문구세트 7000원, 살게요! 수입 7000원"));
    TypeOver(form->Edit3, QStringLiteral("-5"));
    SendCustomer(2, true);
    EXPECT_EQ(Announced(), QStringLiteral("USB지우개 -5원, 살게요! 수입 6995원"));
    SendCustomer(3, false);
    EXPECT_EQ(Announced(), QStringLiteral("뽑기 1000원, 안 사요"));

    EXPECT_EQ(LogLines().size(), 3 + 4 * 5) << "the announcements went into the log";
    EXPECT_EQ(LogLines().mid(3, 5),
              BookRefused.split(QLatin1Char('\n')) + QStringList{QStringLiteral(" ")});
}

TEST_F(SpokenConversationTest, TheWordingKeySwitchesBetweenTheFullExchangeAndTheFewWords)
{
    Press(HearingKeys::Wording);
    EXPECT_EQ(Announced(), QStringLiteral("자세히 알림"));
    SendCustomer(0, false);
    EXPECT_EQ(Announced(), BookRefused);
    SendCustomer(1, true);
    EXPECT_EQ(Announced(), SetBought);
    SendCustomer(1, true);
    EXPECT_TRUE(Announced().endsWith(QStringLiteral("\n수입:14000원 문구세트:2번")));

    Press(HearingKeys::Wording);
    EXPECT_EQ(Announced(), QStringLiteral("간단히 알림"));
    SendCustomer(0, false);
    EXPECT_EQ(Announced(), QStringLiteral("책 10000원, 안 사요"));
    EXPECT_EQ(LogLines().size(), 3 + 4 * 5) << "the wording changed the log";
}

TEST_F(SpokenConversationTest, APlayersRemarkIsSpokenInEitherWording)
{
    for (const QString &remark : {QStringLiteral("어서 오세요"), QStringLiteral("<b>안녕</b>")}) {
        form->Edit5->setText(remark);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_EQ(Announced(), QStringLiteral("나:") + remark);
        Press(HearingKeys::Wording);
        Announced();
    }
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
// status and the wording; the repeat key the last exchange in full, not
// the status. Neither moves the focus, changes a caption or writes to the
// log.
TEST_F(SpokenConversationTest, TheStatusAndTheLastExchangeAreSpokenOnDemand)
{
    SendCustomer(1, true);
    Announced();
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

        Press(HearingKeys::Status, control);
        EXPECT_EQ(Announced(), status + QStringLiteral(", 간단히 알림"))
            << control->objectName().toStdString();
        Press(HearingKeys::Repeat, control);
        EXPECT_EQ(Announced(), SetBought) << control->objectName().toStdString();

        EXPECT_EQ(QApplication::focusWidget(), control);
        EXPECT_EQ(Captions(*form), captions);
        EXPECT_EQ(LogLines(), log);
    }
    Press(HearingKeys::Wording);
    EXPECT_EQ(Announced(), QStringLiteral("자세히 알림"));
    Press(HearingKeys::Status);
    EXPECT_EQ(Announced(), status + QStringLiteral(", 자세히 알림"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("7000")) << "a key was typed into the field";
}

// Before any exchange the keys that say one again have nothing to say.
TEST_F(SpokenConversationTest, TheHistoryKeysSayNothingBeforeTheFirstExchange)
{
    for (const QKeySequence &key : {HearingKeys::Repeat, HearingKeys::Earlier, HearingKeys::Later})
        Press(key);
    Press(HearingKeys::Status);
    EXPECT_TRUE(Announced().startsWith(QStringLiteral("수입:0원")))
        << "a key before the first exchange said something";
}

// The history keys step back and forth through every exchange in full, the
// player's remarks among the customers' visits, each heard once; customers
// who come meanwhile leave the place where it was. No key moves the focus
// or the log's caret, or writes to the log.
TEST_F(SpokenConversationTest, TheHistoryKeysStepThroughEveryExchangeInFull)
{
    SendCustomer(0, false);
    Announced();
    form->Edit5->setText(QStringLiteral("어서 오세요"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    Announced();
    SendCustomer(1, true);
    Announced();

    form->Memo1->setFocus();
    form->Memo1->moveCursor(QTextCursor::Start);
    const QStringList log = LogLines();
    const auto press = [&](const QKeySequence &key) {
        QTest::keyClick(form->Memo1, key[0].key());
        return Announced();
    };
    EXPECT_EQ(press(HearingKeys::Earlier), SetBought) << "the first step comes to the last";
    EXPECT_EQ(press(HearingKeys::Earlier), QStringLiteral("나:어서 오세요"));
    EXPECT_EQ(press(HearingKeys::Earlier), BookRefused);
    EXPECT_EQ(press(HearingKeys::Earlier), BookRefused) << "a step past the first";
    EXPECT_EQ(press(HearingKeys::Later), QStringLiteral("나:어서 오세요"));

    SendCustomer(3, false);
    EXPECT_EQ(Announced(), QStringLiteral("뽑기 1000원, 안 사요"));
    EXPECT_EQ(press(HearingKeys::Later), SetBought) << "the visit moved the place";
    EXPECT_TRUE(press(HearingKeys::Later).startsWith(QStringLiteral("손님:저기요, 뽑기를")));
    const QString newest = shown.words.back();
    EXPECT_EQ(press(HearingKeys::Later), newest) << "a step past the last";
    EXPECT_EQ(press(HearingKeys::Earlier), SetBought);
    EXPECT_EQ(press(HearingKeys::Repeat), newest);
    EXPECT_EQ(press(HearingKeys::Earlier), SetBought) << "the repeat did not set the place";

    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    EXPECT_EQ(form->Memo1->textCursor().position(), form->Memo1->document()->characterCount() - 1)
        << "the keys moved the caret the visit left at the end";
    EXPECT_EQ(LogLines(), log + QStringList(newest.split(QLatin1Char('\n'))) +
                              QStringList{QStringLiteral(" ")});
}

// A log that fails at the n-th line that it is given, from 1.
class FailingAt : public ConversationLog {
public:
    FailingAt(ConversationLog &log, int failAt) : log_(log), failAt_(failAt) {}

    void Append(std::string_view line) override
    {
        if (++appends_ == failAt_)
            throw Exception("log full");
        log_.Append(line);
    }

private:
    ConversationLog &log_;
    int failAt_;
    int appends_ = 0;
};

// A visit whose third line fails: the two before it are in the log, heard
// and kept as they are, and the error goes on to be reported.
TEST_F(SpokenConversationTest, AnExchangeThatFailsPartWayIsHeardAsFarAsItWent)
{
    HeardConversation heard(*form);
    std::srand(SeedForCustomer(0, false));
    const auto visitFailingAtTheAnswer = [](ConversationLog &log) {
        FailingAt failing(log, 3);
        VisitCustomer(ShopState, failing);
    };
    const auto noWords = [](const QStringList &) {
        ADD_FAILURE() << "a failed visit was worded as a whole one";
        return ExchangeWords{};
    };
    EXPECT_THROW(LoggedExchange(*form->Memo1, heard, visitFailingAtTheAnswer, noWords), Exception);

    const QStringList twoLines = BookRefused.split(QLatin1Char('\n')).mid(0, 2);
    EXPECT_EQ(Announced(), twoLines.join(QLatin1Char('\n')));
    EXPECT_EQ(LogLines().mid(3), twoLines);
    EXPECT_EQ(heard.Exchanges(), QStringList{twoLines.join(QLatin1Char('\n'))});
}

} // namespace
