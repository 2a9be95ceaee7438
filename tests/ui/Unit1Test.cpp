#include "FormFixture.h"
#include "WaitUntil.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

namespace {

using Unit1Test = FormFixture;

const QStringList StartingLog = {QStringLiteral("               대화창"),
                                 QStringLiteral("나:가게 오픈합니다!"), QStringLiteral(" ")};

TEST_F(Unit1Test, StartsAsDesigned)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("모로빈"));
    EXPECT_EQ(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(form->pos(), QPoint(185, 129));
    EXPECT_EQ(form->size(), QSize(1154, 651));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("10000"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("7000"));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("5300"));
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("1000"));
    EXPECT_EQ(form->Edit5->text(), QString());
    EXPECT_EQ(LogLines(), StartingLog);
    EXPECT_EQ(form->GroupBox1->title(), QString());
    EXPECT_EQ(form->Memo2->toPlainText().count(QLatin1Char('\n')), 13);
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    EXPECT_EQ(form->Timer1->Interval(), 1);
    EXPECT_EQ(form->Timer2->Interval(), 1000);
}

TEST_F(Unit1Test, ControlsStandWhereTheDesignPutsThem)
{
    struct Placed {
        QWidget *control;
        QRect geometry;
    };
    for (const Placed &placed :
         {Placed{form->Shape2, {304, 408, 385, 209}}, Placed{form->Shape1, {388, 368, 205, 49}},
          Placed{form->Image1, {560, 496, 105, 97}}, Placed{form->Memo1, {0, 0, 217, 617}},
          Placed{form->GroupBox1, {968, 0, 185, 649}}, Placed{form->Memo2, {776, 8, 185, 633}},
          Placed{form->Edit5, {4, 620, 701, 28}}, Placed{form->Button1, {704, 624, 75, 25}},
          Placed{form->Image2, {40, 24, 105, 105}}, Placed{form->Image5, {48, 488, 97, 97}},
          Placed{form->Edit1, {8, 136, 121, 28}}, Placed{form->Edit4, {8, 600, 121, 28}}})
        EXPECT_EQ(placed.control->geometry(), placed.geometry)
            << placed.control->objectName().toStdString();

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
        int pixels;
    };
    for (const Font &font :
         {Font{form->Label1, 23}, Font{form->Label4, 20}, Font{form->Label7, 16},
          Font{form->Memo1, 16}, Font{form->Edit5, 16}, Font{form->Button1, 16}}) {
        const QFontInfo shown(font.control->font());
        EXPECT_EQ(shown.family(), QStringLiteral("NanumGothic"))
            << font.control->objectName().toStdString();
        EXPECT_EQ(shown.pixelSize(), font.pixels) << font.control->objectName().toStdString();
    }
}

TEST_F(Unit1Test, FirstRefreshReplacesTheDesignCaptions)
{
    // A form of its own, whose timer cannot have ticked before the checks of
    // its design captions: timers tick only in the event loop.
    TForm1 fresh;
    EXPECT_EQ(fresh.Label4->text(), QStringLiteral("수입 0원"));
    EXPECT_EQ(fresh.Label9->text(), QStringLiteral("문구세트 0번"));
    fresh.Timer2->SetEnabled(false);
    fresh.show();

    ASSERT_TRUE(WaitUntil([&] { return fresh.Label4->text() == QStringLiteral("수입:0원"); }));
    EXPECT_EQ(fresh.Label8->text(), QStringLiteral("책:0번"));
    EXPECT_EQ(fresh.Label9->text(), QStringLiteral("문구세트:0번"));
    EXPECT_EQ(fresh.Label10->text(), QStringLiteral("USB지우개:0번"));
    EXPECT_EQ(fresh.Label11->text(), QStringLiteral("뽑기:0번"));
}

TEST_F(Unit1Test, SaleReachesTheLogAndThenTheCaptions)
{
    SendCustomer(2, true);
    EXPECT_EQ(
        LogLines().mid(3),
        (QStringList{QStringLiteral("손님:저기요, USB지우개를 사고 싶은데..."),
                     QStringLiteral("나:아, 그거요? 5300원입니다."), QStringLiteral("손님:살게요!"),
                     QStringLiteral("나:다른 손님은 언제 올까..."), QStringLiteral(" ")}));
    ASSERT_TRUE(
        WaitUntil([&] { return form->Label10->text() == QStringLiteral("USB지우개:1번"); }));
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
    const QString pasted(100'000, QLatin1Char('9'));
    for (QLineEdit *field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        field->selectAll();
        field->insert(pasted);
        EXPECT_EQ(field->text(), pasted) << field->objectName().toStdString();
    }
}

TEST_F(Unit1Test, TabWalksTheDesignedOrder)
{
    form->Memo1->setFocus();
    const QList<QWidget *> order = {form->Edit1, form->Edit2, form->Edit3,   form->Edit4,
                                    form->Memo2, form->Edit5, form->Button1, form->Memo1};
    for (QWidget *expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_EQ(LogLines(), StartingLog) << "Tab is not typed into the log";
}

TEST_F(Unit1Test, TabIntoAPriceFieldSelectsItsText)
{
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    EXPECT_EQ(form->Edit1->selectedText(), QStringLiteral("10000"));
}

TEST_F(Unit1Test, SmallerWindowScrollsAndMovesNothing)
{
    const QRect memo = form->Memo1->geometry();
    const QRect button = form->Button1->geometry();
    form->resize(600, 400);
    ASSERT_TRUE(WaitUntil(
        [&] {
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
    EXPECT_TRUE(form->ClientArea->viewport()->rect().contains(
        form->GroupBox1->geometry().translated(form->ClientCanvas->pos()).topRight()));
}

} // namespace
