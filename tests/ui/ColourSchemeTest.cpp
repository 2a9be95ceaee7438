#include "CaptionContrast.h"
#include "FormFixture.h"
#include "SchemeInForce.h"
#include "WaitUntil.h"

#include "toolkit/ReadableText.h"

#include <QImage>
#include <QPixmap>

#include <string>
#include <vector>

namespace {

using ColourSchemeTest = FormFixture;

// Each caption whose text reads at less than the least contrast, with the
// contrast its pixels show; empty when all read.
std::vector<std::string> UnreadableCaptions(TForm1 &form)
{
    const QImage shown = form.grab().toImage();
    std::vector<std::string> unreadable;
    for (const TLabel *label : form.findChildren<TLabel *>()) {
        const QRect area(label->mapTo(&form, QPoint(0, 0)), label->size());
        const double contrast = CaptionContrast(shown, area);
        if (contrast < ReadableContrast)
            unreadable.push_back(label->objectName().toStdString() + " " +
                                 std::to_string(contrast) + ":1");
    }
    return unreadable;
}

// The grounds that follow the scheme, which show that it reached the window.
QColor LogGround(TForm1 &form)
{
    const QImage log = form.Memo1->viewport()->grab().toImage();
    return log.pixelColor(log.width() - 2, log.height() - 2);
}

TEST_F(ColourSchemeTest, EveryCaptionReadsOnItsGroundInTheDefaultAndAWhiteOnBlackScheme)
{
    ASSERT_TRUE(WaitUntil([&] { return form->Label4->text() == QStringLiteral("수입:0원"); }));
    // The sign's, the income's and the note's, and each item's unit and
    // units sold.
    ASSERT_EQ(form->findChildren<TLabel *>().size(), 3 + 2 * ItemCount)
        << "the captions that the test reads";
    const QImage designed = form->grab().toImage();
    EXPECT_EQ(UnreadableCaptions(*form), std::vector<std::string>{}) << "in the default scheme";
    {
        const SchemeInForce whiteOnBlack(SchemeInForce::TextOn(Qt::white, Qt::black));
        ASSERT_EQ(LogGround(*form), QColor(Qt::black)) << "the scheme did not reach the window";
        EXPECT_EQ(UnreadableCaptions(*form), std::vector<std::string>{}) << "white on black";
    }
    EXPECT_EQ(form->grab().toImage(), designed) << "the default scheme again, drawn as before";
}

} // namespace
