/*
 * Checks that the shipped JPEG pictures and PNG icons keep the narrow form expected of them. Each
 * JPEG is read whole and split into segments before its test runs; the tests then find segments by
 * marker or by position and compare the frame's size with what Qt's reader reports. Icons are
 * loaded as images and judged by their size and a few sampled pixels.
 */
#include "ShippedPictures.h"
#include "JpegSegments.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QString>

#include <gtest/gtest.h>

namespace {

constexpr int SOI = 0xD8, EOI = 0xD9, APP0 = 0xE0, DQT = 0xDB, SOF0 = 0xC0, DHT = 0xC4, SOS = 0xDA,
              ScanData = 0;

// The cast matters where char is signed: 0xC0 would come out as -64 and spoil the comparisons and
// shifts. The index must lie within the bytes.
int Byte(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}

class ShippedFile : public testing::TestWithParam<ShippedPicture> {
protected:
    // A fatal failure here keeps the test body from running, so the tests may index the first two
    // and the last three segments unchecked.
    void SetUp() override
    {
        QFile file(GetParam().path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().path.toStdString();
        bytes = file.readAll();
        const auto parsed = ParseJpegSegments(bytes);
        ASSERT_TRUE(parsed.has_value()) << "the file's segments do not chain up";
        segments = *parsed;
        ASSERT_GE(segments.size(), 5U);
    }

    // The pointers come in file order and point into segments, so they hold only while that vector
    // is left unchanged.
    std::vector<const JpegSegment *> All(int marker) const
    {
        std::vector<const JpegSegment *> found;
        for (const JpegSegment &segment : segments) {
            if (segment.marker == marker)
                found.push_back(&segment);
        }
        return found;
    }

    QByteArray bytes;
    std::vector<JpegSegment> segments;
};

TEST_P(ShippedFile, StartsWithTheJfif101Header)
{
    EXPECT_EQ(segments[0].marker, SOI);
    EXPECT_EQ(segments[0].offset, 0);
    ASSERT_EQ(segments[1].marker, APP0);
    const QByteArray &jfif = segments[1].body;
    // Five bytes of identifier, two of version, one of units, four of density and two of thumbnail
    // size make 14.
    ASSERT_GE(jfif.size(), 14);
    EXPECT_EQ(jfif.left(5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(Byte(jfif, 5), 1) << "major version";
    EXPECT_EQ(Byte(jfif, 6), 1) << "minor version";
}

TEST_P(ShippedFile, HoldsOneBaselineFrameOfThreeComponentsIn420)
{
    const auto frames = All(SOF0);
    ASSERT_EQ(frames.size(), 1U) << "one baseline frame (SOF0)";
    const QByteArray &frame = frames[0]->body;
    // Six bytes hold precision, height, width and component count; three more for each component
    // hold its id, sampling and table. The sampling bytes are thus at 7, 10 and 13.
    ASSERT_EQ(frame.size(), 6 + 3 * 3);
    EXPECT_EQ(Byte(frame, 0), 8) << "sample precision";
    const QSize stored = StoredSize(GetParam());
    ASSERT_FALSE(stored.isEmpty()) << "Qt's JPEG reader cannot read the file";
    // Both sizes are stored high byte first: 0x01, 0x2C is 256 + 44 = 300.
    EXPECT_EQ(Byte(frame, 1) << 8 | Byte(frame, 2), stored.height());
    EXPECT_EQ(Byte(frame, 3) << 8 | Byte(frame, 4), stored.width());
    ASSERT_EQ(Byte(frame, 5), 3) << "components";
    EXPECT_EQ(Byte(frame, 6 + 1), 0x22) << "Y sampled 2 x 2";
    EXPECT_EQ(Byte(frame, 9 + 1), 0x11) << "Cb sampled 1 x 1";
    EXPECT_EQ(Byte(frame, 12 + 1), 0x11) << "Cr sampled 1 x 1";
}

TEST_P(ShippedFile, HasOnlyTablesFrameAndOneInterleavedScanBetweenHeaderAndEnd)
{
    EXPECT_FALSE(All(DQT).empty());
    EXPECT_FALSE(All(DHT).empty());
    // Passes over the start and the header, and leaves the last three segments to the checks
    // below: of 8 segments, 2 to 4 are looked at.
    for (std::size_t index = 2; index + 3 < segments.size(); ++index) {
        const int marker = segments[index].marker;
        EXPECT_TRUE(marker == DQT || marker == DHT || marker == SOF0)
            << "segment " << index << " has marker 0x" << std::hex << marker
            << " (restart intervals, comments and application data are not wanted)";
    }

    const auto scans = All(SOS);
    ASSERT_EQ(scans.size(), 1U);
    EXPECT_EQ(Byte(scans[0]->body, 0), 3) << "the scan interleaves all three components";
    const std::size_t last = segments.size() - 1;
    EXPECT_EQ(segments[last - 2].marker, SOS);
    EXPECT_EQ(segments[last - 1].marker, ScanData);
    EXPECT_EQ(segments[last].marker, EOI);
    EXPECT_EQ(segments[last].offset + 2, bytes.size()) << "nothing follows the end of image";
}

TEST_P(ShippedFile, IsStoredUncompressedSoItsBytesAreUsedInPlace)
{
    EXPECT_EQ(QResource(GetParam().path).compressionAlgorithm(), QResource::NoCompression);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShippedFile, testing::ValuesIn(ShippedPictures()),
                         PictureTestName<testing::TestParamInfo<ShippedPicture>>);

bool IsSignYellow(const QColor &colour)
{
    return colour.alpha() == 255 && colour.red() > 220 && colour.green() > 170 &&
           colour.blue() < 90;
}

TEST(ShippedIcon, IsA32PixelPictureOfAtMost16Colours)
{
    const QImage icon(":/pictures/morobin.png");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // An image without a colour table has a colorCount() of 0, so the limit below says something
    // only together with this format.
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "the ground around the shop is transparent";
    EXPECT_TRUE(IsSignYellow(icon.pixelColor(4, 5))) << "the shop's sign";
}

class DesktopIcon : public testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsTheShopAtItsSize)
{
    const int size = GetParam();
    const QImage icon(QString("%1/packaging/icons/hicolor/%2x%2/apps/io.github.morobin.Morobin.png")
                          .arg(MOROBIN_SOURCE_DIR)
                          .arg(size));
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    // Multiplying before dividing keeps the spot in proportion: size 32 gives (4, 5), the pixel
    // tested in the shipped icon, and 256 gives (36, 44).
    EXPECT_TRUE(IsSignYellow(icon.pixelColor(size * 9 / 64, size * 11 / 64)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon, testing::Values(32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int> &size) {
                             return std::to_string(size.param) + "Pixels";
                         });

} // namespace
