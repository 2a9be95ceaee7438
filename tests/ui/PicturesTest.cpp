/*
 * Checks that repaints and play leave the form's pictures and credits as they were, and that both
 * are laid out in the expected order. The tests that go over all pictures take them from one list,
 * so a picture added to the form's items is covered without a change there. The layout and credits
 * tests read the form directly.
 */
#include "FormFixture.h"
#include "WaitUntil.h"

#include <QImageReader>
#include <QTest>

#include <vector>

namespace {

using PicturesTest = FormFixture;

// The character's picture, then each item's.
std::vector<TImage *> Slots(const TForm1 &form)
{
    std::vector<TImage *> pictureSlots = {form.Image1};
    for (const ItemControls &item : form.Items)
        pictureSlots.push_back(item.Picture);
    return pictureSlots;
}

TEST_F(PicturesTest, EachPictureIsDecodedOnceThroughAnyNumberOfRepaints)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Each round paints the window and then hides and shows it, so a picture decoded per paint or
    // per show would count past 1.
    for (int round = 0; round < 5; ++round) {
        form->repaint();
        form->hide();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    for (const TImage *slot : Slots(*form)) {
        const TJPEGImage *picture = slot->JPEG();
        ASSERT_NE(picture, nullptr) << slot->objectName().toStdString();
        // A separate reader takes the size from the picture's own data, so one decoded at a
        // reduced size fails here.
        EXPECT_EQ(QSize(picture->Width(), picture->Height()),
                  QImageReader(slot->picture(), "jpeg").size())
            << slot->objectName().toStdString();
        EXPECT_EQ(picture->DecodeCount(), 1) << slot->objectName().toStdString();
    }
    EXPECT_TRUE(reports.events.empty());
}

TEST_F(PicturesTest, PlayingChangesNeitherThePicturesNorTheCredits)
{
    const QString credits = form->Memo2->toPlainText();
    // Grabbed before any play, in the order of Slots, so that an index means the same picture in
    // the comparison below.
    std::vector<QImage> shown;
    for (TImage *slot : Slots(*form))
        shown.push_back(slot->grab().toImage());

    SendCustomer(1, true);
    SendCustomer(2, false);
    TypeOver(form->Edit3, QStringLiteral("4500"));
    TypeOver(form->Edit5, QStringLiteral("어서 오세요"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The comparisons wait for the remark, the last step of the play, to reach the log.
    ASSERT_TRUE(WaitUntil(
        [&] { return form->Memo1->toPlainText().contains(QStringLiteral("나:어서 오세요")); },
        20000))
        << "the remark never reached the log";

    EXPECT_EQ(form->Memo2->toPlainText(), credits);
    const std::vector<TImage *> pictureSlots = Slots(*form);
    for (std::size_t i = 0; i < pictureSlots.size(); ++i)
        EXPECT_EQ(pictureSlots[i]->grab().toImage(), shown[i])
            << pictureSlots[i]->objectName().toStdString();
}

// Down the price panel, each item's picture stands over its price field,
// and the next item's below that field.
TEST_F(PicturesTest, EachItemsPictureStandsOverItsPriceField)
{
    // Starts at -1 so that a first picture whose top is 0 passes.
    int above = -1;
    for (std::size_t item = 0; item < ItemCount; ++item) {
        const QRect picture = form->Items[item].Picture->geometry();
        const QRect field = form->Items[item].PriceField->geometry();
        EXPECT_GT(picture.top(), above) << "item " << item;
        // QRect's bottom is the last row inside: a picture of top 10 and height 20 ends at 29, so
        // a field may start at 30 but not at 29.
        EXPECT_LT(picture.bottom(), field.top()) << "item " << item;
        // Sideways the two need only overlap, not line up.
        EXPECT_LT(picture.left(), field.right()) << "item " << item;
        EXPECT_GT(picture.right(), field.left()) << "item " << item;
        above = field.bottom();
    }
}

TEST_F(PicturesTest, CreditsHoldThirteenLinesInTheirOrder)
{
    // The closing line break makes split return a fourteenth, empty piece, which takeLast removes
    // before the count. The count is asserted because the fixed indexes below, up to 12, rely on
    // it.
    QStringList lines = form->Memo2->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends with a line break";
    ASSERT_EQ(lines.size(), 13) << "the design's credits (Memo2 of ui/Unit1.ui) name the "
                                   "character and each item's picture: a picture added to the "
                                   "form adds its credit, and this test its lines";
    EXPECT_EQ(lines[0], QStringLiteral("사진출처"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("USB지우개:")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("책:")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("리락쿠마문구세트:")));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("(")) && lines[6].endsWith(QStringLiteral(")")));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("캐릭터:")));
    EXPECT_EQ(lines[10], QString());
    EXPECT_EQ(lines[11], QString());
    EXPECT_EQ(lines[12], QStringLiteral("모두모두 감사드립니다"));
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral(": "))) << "no blank after a credit's colon";
}

} // namespace
