/*
 * Drives the form's price fields and its customers, and checks that prices, counts, income and
 * captions follow at once. A table of text changes feeds one parameterized test: each row readies
 * the field, changes it through Qt events or setText, and names the text that must result. The
 * other tests set fields or send customers through the fixture, then compare ShopState with the
 * captions or the log. Tests and form work on the same ShopState, and the last test also depends
 * on the clock and the C random generator.
 */
#include "FormFixture.h"
#include "Seeds.h"
#include "WaitUntil.h"

#include "NamedCases.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include <ctime>
#include <functional>
#include <vector>

namespace {

using NamedCases::PrintTo;

// One way of changing a price field's text: what is done first, what then
// changes the text, and the text that the field holds after it.
struct TextChange {
    const char *name;
    std::function<void(QLineEdit &)> prepare;
    std::function<void(QLineEdit &)> change;
    QString result;
};

// Calling an empty std::function throws, so a row that needs no preparation names this function
// instead.
void Nothing(QLineEdit &) {}

// The cursor goes to the end with nothing selected, so the keys extend the text: a 5 typed after
// 10000 gives 100005.
void TypeAtTheEnd(QLineEdit &field, const QString &text)
{
    field.setFocus();
    field.end(false);
    FormFixture::Type(&field, text);
}

// The events come in the order of a real drag, and sendEvent delivers each before it returns, so
// the mime data can live on the stack. The text lands where the point falls within the existing
// text, which is why the Drop row empties the field first.
void Drop(QLineEdit &field, const QString &text)
{
    QMimeData dragged;
    dragged.setText(text);
    const QPoint centre = field.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &move);
    QDropEvent drop(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
}

void Commit(QLineEdit &field, const QString &text)
{
    field.setFocus();
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QApplication::sendEvent(&field, &composed);
}

void Paste(QLineEdit &field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

// The start counts from 0: cutting 2 characters from 3 on turns 10000 into 100. The cut text
// replaces what the clipboard held.
void Cut(QLineEdit &field, int start, int length)
{
    field.setFocus();
    field.setSelection(start, length);
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
}

const TextChange TextChanges[] = {
    {"Typing", Nothing,
     [](QLineEdit &field) { FormFixture::TypeOver(&field, QStringLiteral("2500")); },
     QStringLiteral("2500")},
    {"Paste", Nothing, [](QLineEdit &field) { Paste(field, QStringLiteral("2600")); },
     QStringLiteral("2600")},
    {"Cut", Nothing, [](QLineEdit &field) { Cut(field, 3, 2); }, QStringLiteral("100")},
    {"Undo", [](QLineEdit &field) { TypeAtTheEnd(field, QStringLiteral("5")); },
     [](QLineEdit &field) { QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier); },
     QStringLiteral("10000")},
    {"Redo",
     [](QLineEdit &field) {
         // Redo has something to bring back only after an edit was made and undone, so both belong
         // to the preparation.
         TypeAtTheEnd(field, QStringLiteral("5"));
         QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
     },
     [](QLineEdit &field) {
         QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
     },
     QStringLiteral("100005")},
    {"Drop", [](QLineEdit &field) { field.clear(); },
     [](QLineEdit &field) { Drop(field, QStringLiteral("2800")); }, QStringLiteral("2800")},
    {"InputMethodCommit", [](QLineEdit &field) { field.clear(); },
     [](QLineEdit &field) { Commit(field, QStringLiteral("2900")); }, QStringLiteral("2900")},
    {"SetText", Nothing, [](QLineEdit &field) { field.setText(QStringLiteral("3000")); },
     QStringLiteral("3000")},
};

class TextChangePath : public FormFixture, public testing::WithParamInterface<TextChange> {};

// Whatever changes the text, the price is taken at once and every caption
// is written anew: the income, which the refresh alone shows, stands
// changed behind its caption until then.
TEST_P(TextChangePath, ReachesThePriceAndTheCaptionsAtOnce)
{
    const TextChange &path = GetParam();
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    path.prepare(*form->Edit1);
    // Set only after the preparation, which may itself change the text and refresh the captions,
    // as the 5 typed for the Undo row does. Set earlier, 777 could be on show before the change
    // under test.
    ShopState.Income = 777;
    ShopState.Sold[3] = 2;

    path.change(*form->Edit1);
    ASSERT_EQ(form->Edit1->text(), path.result);
    EXPECT_EQ(ShopState.Price[0], path.result.toInt());
    EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:777원"));
    EXPECT_EQ(form->Label11->text(), QStringLiteral("뽑기:2번"));
    // The Drop and InputMethodCommit rows pass through an empty field, which is no valid price.
    // The change ends that before the failure has lasted long enough to open a report.
    EXPECT_TRUE(reports.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, TextChangePath, testing::ValuesIn(TextChanges),
                         NamedCases::CaseName);

// The prices differ, 100 for item 0, 101 for item 1 and so on, so a field tied to the wrong item
// shows up as a mismatch.
TEST_F(FormFixture, EachPriceFieldReachesItsItemsPrice)
{
    for (std::size_t item = 0; item < ItemCount; ++item) {
        form->Items[item].PriceField->setText(QString::number(100 + item));
        EXPECT_EQ(ShopState.Price[item], static_cast<std::int32_t>(100 + item)) << "item " << item;
    }
}

// Sales long after the captions were first written, in an order in which
// the captions before the item's own are unchanged (the last item first,
// up to the first, then each end again): each shows at once.
TEST_F(FormFixture, ASaleOfEachItemShowsItsCountAndTheIncomeAtOnce)
{
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    std::vector<std::size_t> sales;
    // The index is compared before it is decremented, so the body runs from ItemCount - 1 down to
    // 0 although the type is unsigned.
    for (std::size_t item = ItemCount; item-- > 0;)
        sales.push_back(item);
    sales.push_back(ItemCount - 1);
    sales.push_back(0);
    std::array<int, ItemCount> sold{};
    int income = 0;
    for (const std::size_t item : sales) {
        SendCustomer(static_cast<int>(item), true);
        ++sold[item];
        income += ShopState.Price[item];
        EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:%1원").arg(income)) << item;
        // All captions are compared after each sale, so a count written to another item's caption
        // is caught too.
        for (std::size_t shown = 0; shown < ItemCount; ++shown)
            EXPECT_EQ(form->Items[shown].SoldCaption->text(),
                      QString::fromUtf8(Catalogue[shown].CaptionPrefix) +
                          QStringLiteral("%1번").arg(sold[shown]))
                << "after a sale of item " << item;
    }
}

TEST_F(FormFixture, AVisitQuotesAndChargesTheFieldsLastText)
{
    form->Edit1->setText(QStringLiteral("1234"));
    SendCustomer(0, true);
    TypeOver(form->Edit1, QStringLiteral("4321"));
    SendCustomer(0, true);

    const QStringList lines = LogLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("나:아, 그거요? 1234원입니다.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("나:아, 그거요? 4321원입니다.")));
    // The first sale keeps the price it was made at: 1234 + 4321 is 5555, where charging both at
    // the last price would give 8642.
    EXPECT_EQ(ShopState.Income, 1234 + 4321);
    EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:5555원"));
}

// Both visits of one calendar second draw the first numbers after that
// second's seed, whatever the generator stood at before: here where a
// customer would come if none comes this second, and the other way round.
TEST_F(FormFixture, TwoVisitsInOneSecondDrawTheSameNumbers)
{
    std::time_t second = 0;
    QStringList before;
    std::array<std::int32_t, ItemCount> soldBefore{};
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Taken anew at each attempt, because the visits of an abandoned attempt may already have
        // added lines and sales.
        before = LogLines();
        soldBefore = ShopState.Sold;
        second = std::time(nullptr);
        const bool comes = DrawsAfter(static_cast<unsigned>(second)).first % 5 == 1;
        // The generator is left at a seed whose first draw decides the other way. If a visit drew
        // on from there without seeding from the clock, a customer would come where none is
        // expected, or the reverse.
        std::srand(SeedWhere([&](const Draws &draws) { return (draws.first % 5 == 1) != comes; }));
        form->Timer2Timer(form->Timer2);
        form->Timer2Timer(form->Timer2);
        // The same reading before and after means that both visits fell within this second.
        if (std::time(nullptr) == second)
            break;
        second = 0;
    }
    ASSERT_NE(second, 0) << "the second changed at every attempt";

    const Draws draws = DrawsAfter(static_cast<unsigned>(second));
    const QStringList added = LogLines().mid(before.size());
    if (draws.first % 5 != 1) {
        EXPECT_TRUE(added.isEmpty()) << added.join(u'|').toStdString();
        EXPECT_EQ(ShopState.Sold, soldBefore);
        return;
    }
    ASSERT_EQ(added.size(), 10) << added.join(u'|').toStdString();
    EXPECT_EQ(added.mid(0, 5), added.mid(5, 5));
    const auto item = static_cast<std::size_t>(ItemAsked(draws));
    std::array<std::int32_t, ItemCount> expected = soldBefore;
    // Equal draws make both visits end alike, so the item's count rises by two or not at all.
    if (draws.third % 3 == 1)
        expected[item] += 2;
    EXPECT_EQ(ShopState.Sold, expected);
}

} // namespace
