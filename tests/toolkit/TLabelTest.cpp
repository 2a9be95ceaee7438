#include "toolkit/TLabel.h"

#include "EventCounter.h"
#include "SchemeInForce.h"
#include "WaitUntil.h"
#include "toolkit/DesignProperties.h"

#include "NamedCases.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using NamedCases::PrintTo;

class TLabelTest : public testing::Test {
protected:
    // The window owns both children, so the raw pointers hold as long as the fixture does. A
    // constructor cannot use the ASSERT macros, which return from the function, so a window that
    // is never exposed is recorded as a failure and the test still runs.
    TLabelTest()
    {
        label = new TLabel(&window);
        neighbour = new QWidget(&window);
        // The neighbour spans x 8 to 23 and the label starts at x 248, so repainting the one does
        // not touch the other.
        neighbour->setGeometry(8, 8, 16, 16);
        label->move(248, 8);
        label->setCaption(QStringLiteral("수입:0원"));
        window.resize(600, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Returns once the window has painted what was due: a neighbour marked
    // for repainting is painted in the same pass as anything else pending.
    void LetThePendingPaintsRun()
    {
        // The ASSERT below ends only this helper; the test that called it carries on.
        const EventCounter paints(neighbour, QEvent::Paint);
        neighbour->update();
        ASSERT_TRUE(WaitUntil([&] { return paints.Count() > 0; })) << "the window stopped painting";
    }

    QWidget window;
    TLabel *label;
    QWidget *neighbour;
};

TEST_F(TLabelTest, GrowsAndShrinksToTheRightOfItsLeftEdge)
{
    // Measured with the caption the fixture set, so going back to that caption must give exactly
    // this width again.
    const int shortWidth = label->width();
    label->setCaption(QStringLiteral("수입:1234567890원"));
    EXPECT_EQ(label->pos(), QPoint(248, 8));
    EXPECT_GT(label->width(), shortWidth);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));

    label->setCaption(QStringLiteral("수입:0원"));
    EXPECT_EQ(label->width(), shortWidth);
    EXPECT_EQ(label->pos(), QPoint(248, 8));
}

// The two ways a caption is set, from Qt's text or from the shop's UTF-8;
// both keep the label's copy of its caption in step.
struct Setter {
    const char *name;
    // A plain function pointer is enough because the lambdas capture nothing. Both take UTF-8, so
    // a test can pass the same literal to either setter.
    void (*set)(TLabel &label, const char *caption);
};

const Setter Setters[] = {
    {"FromQString",
     [](TLabel &label, const char *caption) { label.setCaption(QString::fromUtf8(caption)); }},
    {"FromUtf8", [](TLabel &label, const char *caption) { label.SetCaptionUtf8(caption); }},
};

class TLabelCaption : public TLabelTest, public testing::WithParamInterface<Setter> {};

TEST_P(TLabelCaption, SameCaptionIsNotRepaintedNewOneIs)
{
    // The window's first paints may still be pending; counted later, they would look like repaints
    // of an unchanged caption.
    LetThePendingPaintsRun();
    const EventCounter paints(label, QEvent::Paint);

    for (int tick = 0; tick < 20; ++tick)
        GetParam().set(*label, "수입:0원");
    // Once the neighbour is painted, a repaint of the label would have run too, so the zero below
    // needs no timed wait.
    LetThePendingPaintsRun();
    EXPECT_EQ(paints.Count(), 0);

    GetParam().set(*label, "수입:5원");
    EXPECT_TRUE(WaitUntil([&] { return paints.Count() > 0; })) << "the new caption was not painted";
    EXPECT_EQ(label->text(), QStringLiteral("수입:5원"));
}

TEST_P(TLabelCaption, FollowsACaptionSetTheOtherWay)
{
    // Goes from 0 to 7 and back to 0, with the other setter making the middle step. A setter that
    // compared only with the caption it had set itself would take the last call for a repeat and
    // leave 7 on show.
    for (const Setter &other : Setters) {
        GetParam().set(*label, "수입:0원");
        other.set(*label, "수입:7원");
        GetParam().set(*label, "수입:0원");
        EXPECT_EQ(label->text(), QStringLiteral("수입:0원")) << "after " << other.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Setters, TLabelCaption, testing::ValuesIn(Setters), NamedCases::CaseName);

// QLabel's own ways of changing the text, which pass the caption setters by.
struct Bypass {
    const char *name;
    // Through a QLabel reference the calls reach QLabel's own non-virtual functions, whatever
    // TLabel declares under the same names.
    void (*change)(QLabel &label);
};

const Bypass Bypasses[] = {
    {"Clear", [](QLabel &label) { label.clear(); }},
    {"SetNum", [](QLabel &label) { label.setNum(7); }},
    {"SetTextOfTheQLabel", [](QLabel &label) { label.setText(QStringLiteral("수입:7원")); }},
};

class TLabelBypassed : public TLabelTest,
                       public testing::WithParamInterface<std::tuple<Setter, Bypass>> {};

// The bypass leaves an empty text, "7" or another caption. A setter that skipped the call because
// it remembers the same caption would leave that on show.
TEST_P(TLabelBypassed, TheSameCaptionAgainIsShownAgain)
{
    const auto &[setter, bypass] = GetParam();
    setter.set(*label, "수입:0원");
    bypass.change(*label);
    setter.set(*label, "수입:0원");
    EXPECT_EQ(label->text(), QStringLiteral("수입:0원"));
}

INSTANTIATE_TEST_SUITE_P(QLabelSetters, TLabelBypassed,
                         testing::Combine(testing::ValuesIn(Setters), testing::ValuesIn(Bypasses)),
                         [](const testing::TestParamInfo<std::tuple<Setter, Bypass>> &test) {
                             // Two setters and three bypasses give six tests, with names such as
                             // FromUtf8AfterSetNum. GoogleTest needs the names to be unique and
                             // free of blanks.
                             return std::string(std::get<0>(test.param).name) + "After" +
                                    std::get<1>(test.param).name;
                         });

class TLabelSetAsAQLabel : public TLabelTest, public testing::WithParamInterface<Bypass> {};

// QLabel's setters are not virtual, so through a QLabel * they pass the
// label's own by; it takes the size of their text all the same, keeping its
// left edge.
TEST_P(TLabelSetAsAQLabel, TakesTheSizeOfTheNewText)
{
    label->setCaption(QStringLiteral("수입:1234567890원"));
    const QSize before = label->size();
    GetParam().change(*label);
    ASSERT_TRUE(WaitUntil([&] { return label->size() != before; }))
        << "the label kept the size of its old text";
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->pos(), QPoint(248, 8));
}

INSTANTIATE_TEST_SUITE_P(QLabelSetters, TLabelSetAsAQLabel, testing::ValuesIn(Bypasses),
                         NamedCases::CaseName);

TEST_F(TLabelTest, AHiddenLabelTakesTheSizeOfItsTextWhenShown)
{
    label->hide();
    QLabel &asQLabel = *label;
    asQLabel.setText(QStringLiteral("수입:1234567890원"));
    label->show();
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

const QColor SkyBlue(166, 202, 240);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);

// The colour the label's text is drawn in, the same in an active window and
// an inactive one; no colour when they differ.
QColor TextColour(const QLabel &label)
{
    const QColor active = label.palette().color(QPalette::Active, QPalette::WindowText);
    const QColor inactive = label.palette().color(QPalette::Inactive, QPalette::WindowText);
    return active == inactive ? active : QColor();
}

// Grounds that the design fixes: the window's colour under the label, or
// the label's own.
struct DesignGround {
    const char *name;
    void (*paint)(QWidget &window, TLabel &label);
};

const DesignGround DesignGrounds[] = {
    {"WindowsColour", [](QWidget &window, TLabel &) { SetBackgroundColor(window, SkyBlue); }},
    {"LabelsOwnColour", [](QWidget &, TLabel &label) { label.setColor(Yellow); }},
};

class TLabelOnTheDesignsGround : public TLabelTest,
                                 public testing::WithParamInterface<DesignGround> {};

TEST_P(TLabelOnTheDesignsGround, TakesTheSchemesTextWhereItReadsAndBlackWhereItDoesNot)
{
    const QColor defaultText = QApplication::palette().color(QPalette::WindowText);
    GetParam().paint(window, *label);
    EXPECT_EQ(TextColour(*label), defaultText);
    {
        const SchemeInForce whiteOnBlack(SchemeInForce::TextOn(Qt::white, Qt::black));
        EXPECT_EQ(TextColour(*label), QColor(Qt::black)) << "white on the design's ground";
        {
            // Only the text's colour changes, to one that reads.
            const SchemeInForce navyOnBlack(SchemeInForce::TextOn(Navy, Qt::black));
            EXPECT_EQ(TextColour(*label), Navy);
        }
        EXPECT_EQ(TextColour(*label), QColor(Qt::black)) << "back to white on black";
    }
    EXPECT_EQ(TextColour(*label), defaultText) << "back to the default scheme";
}

INSTANTIATE_TEST_SUITE_P(Grounds, TLabelOnTheDesignsGround, testing::ValuesIn(DesignGrounds),
                         NamedCases::CaseName);

TEST_F(TLabelTest, InTheDefaultSchemeKeepsThePaletteItInherits)
{
    SetBackgroundColor(window, SkyBlue);
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
}

// A ground that follows the scheme is the scheme's to pair with its text.
TEST_F(TLabelTest, OnTheSchemesOwnGroundKeepsTheSchemesText)
{
    const QColor grey(128, 128, 128);
    const SchemeInForce greyOnGrey(SchemeInForce::TextOn(grey, QColor(120, 120, 120)));
    EXPECT_EQ(TextColour(*label), grey);
}

TEST_F(TLabelTest, FontHeightIsInPixelsAndResizesTheLabel)
{
    const int heightBefore = label->height();
    label->setFontHeight(40);
    // QFont gives -1 here when its size was set in points, so 40 also shows that the unit is
    // pixels.
    EXPECT_EQ(label->font().pixelSize(), 40);
    EXPECT_GT(label->height(), heightBefore);
}

} // namespace
