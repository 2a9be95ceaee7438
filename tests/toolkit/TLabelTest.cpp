#include "toolkit/TLabel.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

class TLabelTest : public testing::Test {
protected:
    TLabelTest()
    {
        label = new TLabel(&window);
        label->move(248, 8);
        label->setCaption(QStringLiteral("수입:0원"));
        window.resize(600, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    TLabel *label;
};

TEST_F(TLabelTest, GrowsAndShrinksToTheRightOfItsLeftEdge)
{
    const int shortWidth = label->width();
    label->setCaption(QStringLiteral("수입:1234567890원"));
    EXPECT_EQ(label->pos(), QPoint(248, 8));
    EXPECT_GT(label->width(), shortWidth);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));

    label->setCaption(QStringLiteral("수입:0원"));
    EXPECT_EQ(label->width(), shortWidth);
    EXPECT_EQ(label->pos(), QPoint(248, 8));
}

TEST_F(TLabelTest, SameCaptionIsNotRepaintedNewOneIs)
{
    PaintCounter counter;
    label->installEventFilter(&counter);
    QTest::qWait(50);
    const int paintsBefore = counter.paints;

    for (int tick = 0; tick < 20; ++tick)
        label->setCaption(QStringLiteral("수입:0원"));
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, paintsBefore);

    label->setCaption(QStringLiteral("수입:5원"));
    QTest::qWait(50);
    EXPECT_GT(counter.paints, paintsBefore);
}

TEST_F(TLabelTest, FontHeightIsInPixelsAndResizesTheLabel)
{
    const int heightBefore = label->height();
    label->setFontHeight(40);
    EXPECT_EQ(label->font().pixelSize(), 40);
    EXPECT_GT(label->height(), heightBefore);
}

} // namespace
