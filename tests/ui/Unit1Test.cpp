#include "FormFixture.h"
#include "WaitUntil.h"
#include "WindowDesign.h"

#include "app/DesignFont.h"
#include "shop/Catalogue.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Unit1Test = FormFixture;

// The log's lines before any visit or remark; tests of new lines skip these three.
const QStringList StartingLog = {QStringLiteral("               대화창"),
                                 QStringLiteral("나:가게 오픈합니다!"), QStringLiteral(" ")};

TEST_F(Unit1Test, StartsAsDesigned)
{
    const WindowDesign::Rect window = WindowDesign::Game().Window();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("모로빈"));
    EXPECT_EQ(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(form->pos(), QPoint(window.left, window.top));
    EXPECT_EQ(form->size(), QSize(window.width, window.height));
    // The design's default price is the catalogue's initial price, so the
    // first refresh leaves every price as it was.
    for (std::size_t item = 0; item < ItemCount; ++item)
        EXPECT_EQ(form->Items[item].PriceField->text(),
                  QString::number(Catalogue[item].InitialPrice))
            << "item " << item;
    EXPECT_EQ(form->Edit5->text(), QString());
    EXPECT_EQ(LogLines(), StartingLog);
    EXPECT_EQ(form->Memo2->toPlainText().count(QLatin1Char('\n')), 13);
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
}

TEST_F(Unit1Test, ControlsStandWhereTheDesignPutsThem)
{
    for (const auto &[name, designed] : WindowDesign::Game().Controls()) {
        if (name == "TForm1" || designed.width == 0)
            continue;
        const auto *control = form->findChild<QWidget *>(QString::fromStdString(name));
        ASSERT_NE(control, nullptr) << name;
        const QPoint place = control->mapTo(form->ClientCanvas, QPoint());
        EXPECT_EQ(place.x(), designed.left) << name;
        EXPECT_EQ(place.y(), designed.top) << name;
        // A label takes the size of its text, growing to the right.
        if (qobject_cast<const QLabel *>(control) != nullptr)
            continue;
        EXPECT_EQ(control->width(), designed.width) << name;
        EXPECT_EQ(control->height(), designed.height) << name;
    }

    // Later controls lie above earlier ones.
    const QObjectList &stack = form->ClientCanvas->children();
    EXPECT_LT(stack.indexOf(form->Shape2), stack.indexOf(form->Shape1));
    EXPECT_LT(stack.indexOf(form->Shape1), stack.indexOf(form->Label1));
    EXPECT_LT(stack.indexOf(form->Edit5), stack.indexOf(form->Button1));
    EXPECT_LT(stack.indexOf(form->Memo2), stack.indexOf(form->Button1));
}

TEST_F(Unit1Test, KoreanTextsUseTheSubstitutedFontAtTheDesignedHeights)
{
    struct Font {
        QWidget *control;
        // The height expected on screen, in pixels and not in points.
        int pixels;
    };
    for (const Font &font :
         {Font{form->Label1, 23}, Font{form->Label4, 20}, Font{form->Label7, 16},
          Font{form->Memo1, 16}, Font{form->Edit5, 16}, Font{form->Button1, 16}}) {
        // QFontInfo tells which font is really used; font() would only repeat what was asked for,
        // even if that family were missing.
        const QFontInfo shown(font.control->font());
        EXPECT_EQ(shown.family(), QStringLiteral("NanumGothic"))
            << font.control->objectName().toStdString();
        EXPECT_EQ(shown.pixelSize(), font.pixels) << font.control->objectName().toStdString();
    }
}

// The game builds its form while the design's font is the application's
// (app/DesignFont): that font must be the one the form takes from its
// design, or the memos' first, empty layouts would load a font that nothing
// shows. Built so, the memos' texts are laid out in the font they show, and
// the application's font, which the reports are drawn in, is its own again.
TEST_F(Unit1Test, IsBuiltInTheFontItShowsAndLeavesTheApplicationsFontAlone)
{
    const QFont design = DesignFont();
    EXPECT_EQ(form->font().families(), design.families());
    EXPECT_EQ(form->font().pixelSize(), design.pixelSize());

    const QFont own = QApplication::font();
    std::unique_ptr<TForm1> built;
    {
        const DesignFontAsApplicationFont whileItIsBuilt;
        built = std::make_unique<TForm1>();
    }
    EXPECT_EQ(QApplication::font(), own);
    for (const TMemo *memo : {built->Memo1, built->Memo2}) {
        const QFontInfo laidOut(memo->document()->defaultFont());
        EXPECT_EQ(laidOut.family(), QStringLiteral("NanumGothic"))
            << memo->objectName().toStdString();
        EXPECT_EQ(laidOut.pixelSize(), 16) << memo->objectName().toStdString();
        EXPECT_EQ(memo->font(), form->Memo1->font()) << memo->objectName().toStdString();
    }
}

TEST_F(Unit1Test, FirstRefreshReplacesTheDesignCaptions)
{
    // A form of its own, whose timer cannot have ticked before the checks of
    // its design captions: timers tick only in the event loop.
    TForm1 fresh;
    EXPECT_EQ(fresh.Label4->text(), QStringLiteral("수입 0원"));
    EXPECT_EQ(fresh.Label9->text(), QStringLiteral("문구세트 0번"));
    fresh.Timer2->stop();
    fresh.show();

    ASSERT_TRUE(WaitUntil([&] { return fresh.Label4->text() == QStringLiteral("수입:0원"); }));
    EXPECT_EQ(fresh.Label8->text(), QStringLiteral("책:0번"));
    EXPECT_EQ(fresh.Label9->text(), QStringLiteral("문구세트:0번"));
    EXPECT_EQ(fresh.Label10->text(), QStringLiteral("USB지우개:0번"));
    EXPECT_EQ(fresh.Label11->text(), QStringLiteral("뽑기:0번"));
    // That was the first timer's only tick: until something changes, nothing
    // wakes the game but the customers' timer.
    EXPECT_FALSE(fresh.Timer1->isActive());
}

// Counts the ticks that reach a timer, and when each came.
class TickWatch : public QObject {
public:
    explicit TickWatch(QObject *timer) { timer->installEventFilter(this); }
    std::vector<std::chrono::steady_clock::time_point> ticks;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ticks.push_back(std::chrono::steady_clock::now());
        return false;
    }
};

TEST_F(Unit1Test, CustomersMayComeOnceASecond)
{
    const auto armed = std::chrono::steady_clock::now();
    TForm1 fresh;
    const TickWatch visits(fresh.Timer2);
    fresh.show();

    ASSERT_TRUE(WaitUntil([&] { return visits.ticks.size() >= 3; }));
    // The n-th tick falls due n intervals after the timer was armed. A
    // loaded machine may bring it late, and then the next one sooner after
    // it, but never before its time; Qt's coarse timers may come up to 5 %
    // early, and a little more by its rounding to whole milliseconds. 90 %
    // of the interval a tick leaves room for both, and none for a timer of
    // half the interval.
    for (std::size_t tick = 0; tick < visits.ticks.size(); ++tick)
        EXPECT_GE(visits.ticks[tick] - armed, TForm1::VisitInterval * 9 / 10 * (tick + 1))
            << "tick " << tick + 1;
}

TEST_F(Unit1Test, SaleReachesTheLogAndThenTheCaptions)
{
    // The third item costs 5300, which must appear in the spoken price and in the income.
    SendCustomer(2, true);
    EXPECT_EQ(
        LogLines().mid(3),
        (QStringList{QStringLiteral("손님:저기요, USB지우개를 사고 싶은데..."),
                     QStringLiteral("나:아, 그거요? 5300원입니다."), QStringLiteral("손님:살게요!"),
                     QStringLiteral("나:다른 손님은 언제 올까..."), QStringLiteral(" ")}));
    ASSERT_TRUE(
        WaitUntil([&] { return form->Label10->text() == QStringLiteral("USB지우개:1번"); }));
    // Read without a wait of its own, so it holds only if one refresh sets both captions.
    EXPECT_EQ(form->Label4->text(), QStringLiteral("수입:5300원"));
}

TEST_F(Unit1Test, CaptionWidensToTheRightWhenItsNumberGrows)
{
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    const QRect before = form->Label4->geometry();
    ShopState.Income = 1234567890;
    SendCustomer(0, false);
    ASSERT_EQ(form->Label4->text(), QStringLiteral("수입:1234567890원"));
    EXPECT_EQ(form->Label4->x(), before.x());
    EXPECT_GT(form->Label4->width(), before.width());
}

TEST_F(Unit1Test, FieldsTakeTextOfAnyLength)
{
    // Longer than the 32767 characters that a QLineEdit takes by default, so a field left at that
    // limit would cut it.
    const QString pasted(100'000, QLatin1Char('9'));
    for (QLineEdit *field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        field->selectAll();
        // insert replaces the selection and obeys the field's length limit, as a paste would.
        field->insert(pasted);
        EXPECT_EQ(field->text(), pasted) << field->objectName().toStdString();
    }
}

TEST_F(Unit1Test, TabWalksTheDesignedOrder)
{
    // From the first control of the order through the others, and round
    // to the first again.
    std::vector<std::string> order = WindowDesign::Game().TabOrder();
    ASSERT_GT(order.size(), 1U);
    form->findChild<QWidget *>(QString::fromStdString(order.front()))->setFocus();
    order.push_back(order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), order[i]);
    }
    EXPECT_EQ(LogLines(), StartingLog) << "Tab is not typed into the log";
}

TEST_F(Unit1Test, TabIntoAPriceFieldSelectsItsText)
{
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    // With the price selected, the next typed digit replaces it.
    EXPECT_EQ(form->Edit1->selectedText(), QStringLiteral("10000"));
}

TEST_F(Unit1Test, SmallerWindowScrollsAndMovesNothing)
{
    const QRect memo = form->Memo1->geometry();
    const QRect button = form->Button1->geometry();
    // Smaller than the designed 1154 by 651 in both directions, so both scroll bars are needed.
    form->resize(600, 400);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The bars appear only after the layout has run in the event loop, hence the wait.
            return form->ClientArea->horizontalScrollBar()->isVisible() &&
                   form->ClientArea->verticalScrollBar()->isVisible();
        },
        20000))
        << "no scroll bars came";

    EXPECT_EQ(form->Memo1->geometry(), memo);
    EXPECT_EQ(form->Button1->geometry(), button);
    EXPECT_TRUE(form->ClientArea->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form->ClientArea->verticalScrollBar()->isVisible());

    form->ClientArea->horizontalScrollBar()->setValue(
        form->ClientArea->horizontalScrollBar()->maximum());
    // Scrolling moves the canvas to a negative x, and adding its position turns canvas coordinates
    // into the viewport's. The corner is at x 968 + 185 - 1 = 1152, so the right edge of the
    // design can be reached.
    EXPECT_TRUE(form->ClientArea->viewport()->rect().contains(
        form->GroupBox1->geometry().translated(form->ClientCanvas->pos()).topRight()));
}

} // namespace
