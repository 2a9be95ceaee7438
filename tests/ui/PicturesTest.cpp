#include "FormFixture.h"
#include "WaitUntil.h"

#include <QTest>

namespace {

using PicturesTest = FormFixture;

struct Slot {
    TImage *TForm1::*image;
    QSize stored;
};

const Slot Slots[] = {{&TForm1::Image1, {185, 164}},
                      {&TForm1::Image2, {346, 200}},
                      {&TForm1::Image3, {200, 200}},
                      {&TForm1::Image4, {334, 200}},
                      {&TForm1::Image5, {200, 200}}};

TEST_F(PicturesTest, EachPictureIsDecodedOnceThroughAnyNumberOfRepaints)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (int round = 0; round < 5; ++round) {
        form->repaint();
        form->hide();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    for (const Slot &slot : Slots) {
        const TJPEGImage *picture = (form.get()->*slot.image)->JPEG();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(QSize(picture->Width(), picture->Height()), slot.stored);
        EXPECT_EQ(picture->DecodeCount(), 1);
    }
    EXPECT_TRUE(reports.events.empty());
}

TEST_F(PicturesTest, PlayingChangesNeitherThePicturesNorTheCredits)
{
    const QString credits = form->Memo2->toPlainText();
    std::vector<QImage> shown;
    for (const Slot &slot : Slots)
        shown.push_back((form.get()->*slot.image)->grab().toImage());

    SendCustomer(1, true);
    SendCustomer(2, false);
    TypeOver(form->Edit3, QStringLiteral("4500"));
    TypeOver(form->Edit5, QStringLiteral("어서 오세요"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil(
        [&] { return form->Memo1->toPlainText().contains(QStringLiteral("나:어서 오세요")); },
        20000))
        << "the remark never reached the log";

    EXPECT_EQ(form->Memo2->toPlainText(), credits);
    for (std::size_t i = 0; i < std::size(Slots); ++i)
        EXPECT_EQ((form.get()->*Slots[i].image)->grab().toImage(), shown[i]) << "slot " << i + 1;
}

// Down the price panel, each item's picture stands over its price field,
// and the next item's below that field.
TEST_F(PicturesTest, EachItemsPictureStandsOverItsPriceField)
{
    int above = -1;
    for (std::size_t item = 0; item < ItemCount; ++item) {
        const QRect picture = form->Items[item].Picture->geometry();
        const QRect field = form->Items[item].PriceField->geometry();
        EXPECT_GT(picture.top(), above) << "item " << item;
        EXPECT_LT(picture.bottom(), field.top()) << "item " << item;
        EXPECT_LT(picture.left(), field.right()) << "item " << item;
        EXPECT_GT(picture.right(), field.left()) << "item " << item;
        above = field.bottom();
    }
}

TEST_F(PicturesTest, CreditsHoldThirteenLinesInTheirOrder)
{
    QStringList lines = form->Memo2->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends with a line break";
    ASSERT_EQ(lines.size(), 13);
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
