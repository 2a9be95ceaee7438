/*
 * Tests how a TImage slot takes a JPEG, paints it and reports a failure, in a real window filled
 * with one ground colour. Setting a picture reads only its header and the decode waits for a
 * paint, so most tests set the picture, show the window through the fixture and wait on the decode
 * counter before they look at pixels. Reports land in a shared recorder, and ground colour inside
 * a slot's frame is the sign that nothing was drawn.
 */
#include "JpegSegments.h"
#include "ReportRecorder.h"
#include "ShippedPictures.h"
#include "WaitUntil.h"

#include "runtime/Exception.h"
#include "toolkit/TImage.h"

#include <QFile>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>
// jpeglib.h leaves the message codes to jerror.h.
#include <jerror.h>

namespace {

const QColor Ground(166, 202, 240);

// A window of the ground colour holding image slots, as the form does.
class Slots : public testing::Test {
protected:
    Slots()
    {
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Ground);
        window.setPalette(palette);
        window.resize(400, 300);
    }

    // The window owns the slot, so no test deletes it. A slot made before the window is shown
    // appears with it; one added afterwards stays hidden until its own show().
    TImage *Slot(const QRect &frame)
    {
        auto *image = new TImage(&window);
        image->setGeometry(frame);
        return image;
    }

    // Shows the window and lets the first paints happen.
    void Show(const TImage *slot)
    {
        // The slot must have its picture by now, as JPEG() is dereferenced. DecodeCount() rises
        // for a failed decode too, so the wait also ends for a broken picture, where Decoded()
        // would stay false. A failed ASSERT leaves only this function; the calling test runs on.
        window.show();
        ASSERT_TRUE(WaitUntil([slot] { return slot->JPEG()->DecodeCount() > 0; }));
    }

    ReportRecorder &reports = RecordReports();
    QWidget window;
};

class ShippedSlot : public Slots, public testing::WithParamInterface<ShippedPicture> {};

// A slot of the frame that the form gives an item's picture.
const QRect ShippedFrame(10, 10, 105, 105);

// setProperty() returns true only for a declared property that accepts the value; a misspelt name
// would make a dynamic property and return false. The window is never shown here, so no paint can
// have caused a decode.
TEST_P(ShippedSlot, KnowsTheStoredSizeBeforeAnyPaint)
{
    TImage *image = Slot(ShippedFrame);
    // As Qt Designer's property sheet sets it.
    ASSERT_TRUE(image->setProperty("picture", GetParam().path));
    EXPECT_EQ(image->picture(), GetParam().path);
    ASSERT_NE(image->JPEG(), nullptr);
    EXPECT_EQ(QSize(image->JPEG()->Width(), image->JPEG()->Height()), StoredSize(GetParam()));
    EXPECT_EQ(image->JPEG()->DecodeCount(), 0);
}

TEST_P(ShippedSlot, IsDecodedOnceThroughAnyNumberOfRepaints)
{
    TImage *image = Slot(ShippedFrame);
    image->setPicture(GetParam().path);
    Show(image);
    const QImage first = image->grab().toImage();

    // repaint() paints at once, while update() only queues a paint that processEvents() then
    // delivers.
    image->repaint();
    image->update();
    QCoreApplication::processEvents();
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    // A later sibling lies above the slot, and its 200 by 200 pixels contain the whole frame,
    // which ends at 114. Hiding it exposes the slot and makes it due for painting again.
    auto *cover = new QWidget(&window);
    cover->setAutoFillBackground(true);
    cover->setGeometry(0, 0, 200, 200);
    cover->show();
    window.repaint();
    cover->hide();
    window.repaint();
    const QImage last = image->grab().toImage();

    EXPECT_EQ(image->JPEG()->DecodeCount(), 1);
    EXPECT_EQ(last, first) << "every paint draws the same picture";
    EXPECT_TRUE(reports.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShippedSlot, testing::ValuesIn(ShippedPictures()),
                         PictureTestName<testing::TestParamInfo<ShippedPicture>>);

// Sums the differences of the three channels and leaves alpha out: 0 for equal colours, 765 for
// black against white.
int Distance(const QColor &one, const QColor &other)
{
    return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
           std::abs(one.blue() - other.blue());
}

TEST_F(Slots, StretchesThePictureOverTheWholeFrameWithoutBorder)
{
    TImage *image = Slot(QRect(10, 10, 105, 105));
    image->setPicture(":/pictures/book.jpg");
    Show(image);
    const QImage shown = image->grab().toImage();
    TJPEGImage book = TJPEGImage::FromResource(":/pictures/book.jpg");
    // The reference is to the image that book keeps, so book has to outlive it.
    const QImage &stored = book.Decode();

    ASSERT_EQ(shown.size(), QSize(105, 105));
    // A picture scaled in proportion would be only about 61 pixels high (105 * 200 / 346) and
    // leave ground in some corners.
    const QPoint slotCorners[] = {{0, 0}, {104, 0}, {0, 104}, {104, 104}};
    const QPoint pictureCorners[] = {{0, 0}, {345, 0}, {0, 199}, {345, 199}};
    for (int corner = 0; corner < 4; ++corner) {
        const QColor seen = shown.pixelColor(slotCorners[corner]);
        EXPECT_LE(Distance(seen, stored.pixelColor(pictureCorners[corner])), 24)
            << "corner " << corner << " shows " << seen.name().toStdString();
        // Compares each pair of corners once, six in all. If two looked alike, a mirrored picture
        // could pass the check above.
        for (int other = 0; other < corner; ++other) {
            EXPECT_GT(Distance(seen, shown.pixelColor(slotCorners[other])), 80)
                << "corners " << other << " and " << corner << " look alike";
        }
    }
}

QByteArray WithUndefinedQuantisationTable()
{
    QFile file(":/pictures/book.jpg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray book = file.readAll();
    const std::vector<JpegSegment> segments = ParseJpegSegments(book).value();
    for (const JpegSegment &segment : segments) {
        // Skips the marker and length (4), then precision, height, width and component count (6),
        // then the first component's id and sampling (2), to reach its table number. The header
        // still parses, so the error comes only from the decode.
        if (segment.marker == 0xC0)
            book[segment.offset + 4 + 6 + 2] = 3;
    }
    return book;
}

TEST_F(Slots, APictureThatFailsToDecodeIsReportedOnceAndLeavesTheSlotEmpty)
{
    TImage *broken = Slot(QRect(10, 10, 105, 105));
    broken->SetJPEG(TJPEGImage(WithUndefinedQuantisationTable()));
    Show(broken);
    // Each round paints the slot twice, once by itself and once within the window, giving a second
    // report or decode six chances to appear.
    for (int paint = 0; paint < 3; ++paint) {
        broken->repaint();
        window.grab();
    }

    const std::string message =
        "JPEG error #" + std::to_string(static_cast<int>(JERR_NO_QUANT_TABLE));
    ASSERT_EQ(reports.events.size(), 1U);
    EXPECT_EQ(reports.events[0], (ReportRecorder::Event{ReportRecorder::Event::Open, broken,
                                                        QString::fromStdString(message)}));
    EXPECT_EQ(broken->JPEG()->DecodeCount(), 1) << "not decoded again";
    EXPECT_EQ(window.grab().toImage().pixelColor(60, 60), Ground) << "nothing is drawn";

    // The program goes on: a slot added later shows its picture.
    TImage *later = Slot(QRect(150, 10, 97, 97));
    later->setPicture(":/pictures/capsule-machine.jpg");
    later->show();
    // Waits for Decoded() and not for the count, because this picture has to succeed.
    ASSERT_TRUE(WaitUntil([later] { return later->JPEG()->Decoded(); }));
    // The centre of the later frame: 150 + 48 and 10 + 48.
    EXPECT_NE(window.grab().toImage().pixelColor(198, 58), Ground);
    EXPECT_EQ(reports.events.size(), 1U);
}

TEST_F(Slots, AGoodPictureInPlaceOfABadOneClosesItsReport)
{
    TImage *image = Slot(QRect(10, 10, 105, 105));
    image->SetJPEG(TJPEGImage(WithUndefinedQuantisationTable()));
    Show(image);
    ASSERT_EQ(reports.events.size(), 1U);

    image->setPicture(":/pictures/book.jpg");
    ASSERT_TRUE(WaitUntil([image] { return image->JPEG()->Decoded(); }));
    EXPECT_EQ(reports.events.back(),
              (ReportRecorder::Event{ReportRecorder::Event::Close, image, QString()}));
    EXPECT_NE(window.grab().toImage().pixelColor(60, 60), Ground);
}

TEST_F(Slots, ABadHeaderThrowsFromTheSetterAndKeepsThePicture)
{
    TImage *image = Slot(QRect(10, 10, 105, 105));
    image->setPicture(":/pictures/book.jpg");
    try {
        // The header is read inside the setter, so the error reaches the caller directly. The old
        // path and width afterwards show that the new picture is taken over only once its header
        // has been accepted.
        image->setPicture(":/damaged/not-a-jpeg.jpg");
        FAIL() << "no error";
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(), "JPEG error #" + std::to_string(static_cast<int>(JERR_NO_SOI)));
    }
    EXPECT_EQ(image->picture(), ":/pictures/book.jpg");
    EXPECT_EQ(image->JPEG()->Width(), 346);
}

} // namespace
