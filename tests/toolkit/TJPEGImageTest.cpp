/*
 * Tests TJPEGImage without any widget: the header is read at construction, the pixels on the first
 * Decode(), and the image is then kept. The damage tests take one good file, find a segment in it,
 * cut or alter the bytes there, and compare the exception's text with the libjpeg code expected
 * for that damage. Each damage also states whether construction or decoding has to fail, since the
 * size must be known before any pixel is decoded.
 */
#include "JpegSegments.h"

#include "runtime/Exception.h"
#include "toolkit/TJPEGImage.h"

#include "NamedCases.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include <jpeglib.h>
// jpeglib.h leaves the message codes to jerror.h.
#include <jerror.h>

namespace {

using NamedCases::PrintTo;

QByteArray Book()
{
    QFile file(":/pictures/book.jpg");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a void function.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The marker has to be present, as the end iterator would be dereferenced otherwise. The result
// refers into the vector, which must live as long as the reference is used.
const JpegSegment &First(const std::vector<JpegSegment> &segments, int marker)
{
    return *std::find_if(segments.begin(), segments.end(),
                         [marker](const JpegSegment &segment) { return segment.marker == marker; });
}

std::vector<JpegSegment> SegmentsOf(const QByteArray &file)
{
    return ParseJpegSegments(file).value();
}

// Turns the outcome into text, so that a step that throws nothing shows up as a plain mismatch
// with "no error". Exceptions of other types pass through to the test framework.
std::string ErrorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Exception &error) {
        return error.Message();
    }
    return "no error";
}

// Builds the number from the header's own enumerator, so the expected text follows the libjpeg
// that the tests are compiled against.
std::string ErrorText(J_MESSAGE_CODE code)
{
    return "JPEG error #" + std::to_string(static_cast<int>(code));
}

TEST(TJPEGImage, ReadsOnlyTheHeaderWhenCreated)
{
    const TJPEGImage picture = TJPEGImage::FromResource(":/pictures/book.jpg");
    EXPECT_EQ(picture.Width(), 346);
    EXPECT_EQ(picture.Height(), 200);
    EXPECT_FALSE(picture.Decoded());
    EXPECT_EQ(picture.DecodeCount(), 0);
}

TEST(TJPEGImage, DecodesOnceAtFullSizeInColourAndKeepsTheImage)
{
    TJPEGImage picture = TJPEGImage::FromResource(":/pictures/book.jpg");
    const QImage &first = picture.Decode();
    ASSERT_EQ(first.size(), QSize(346, 200));
    EXPECT_EQ(first.format(), QImage::Format_RGB888);
    const QColor cover = first.pixelColor(30, 100);
    // A grey image has equal channels and could not meet both bounds, so this also shows that
    // colour was decoded.
    EXPECT_GT(cover.red(), 110) << "the red cover of the book";
    EXPECT_LT(cover.green(), 80);

    const QImage &again = picture.Decode();
    // constBits() does not detach, so equal addresses mean shared pixels. The count below is what
    // rules out a second decode into the same memory.
    EXPECT_EQ(again.constBits(), first.constBits()) << "the kept image is drawn again";
    EXPECT_EQ(picture.DecodeCount(), 1);
}

TEST(TJPEGImage, ACompressedResourceGivesTheSamePicture)
{
    TJPEGImage compressed = TJPEGImage::FromResource(":/compressed/book.jpg");
    TJPEGImage stored = TJPEGImage::FromResource(":/pictures/book.jpg");
    EXPECT_EQ(compressed.Width(), 346);
    // QImage compares size and pixels here, not addresses.
    EXPECT_EQ(compressed.Decode(), stored.Decode());
}

TEST(TJPEGImage, AMissingResourceIsNamedInTheError)
{
    EXPECT_EQ(ErrorOf([] { TJPEGImage::FromResource(":/pictures/nothing.jpg"); }),
              "그림을 찾을 수 없습니다: :/pictures/nothing.jpg");
}

// libjpeg's own answer to a file cut inside its scan is a warning and grey
// for the missing rows; the warning is dropped and the picture shows.
TEST(TJPEGImage, AFileCutInsideItsScanDecodesWithGreyBelowTheCut)
{
    const QByteArray book = Book();
    const std::vector<JpegSegment> segments = SegmentsOf(book);
    const JpegSegment &scan = First(segments, 0);
    // Marker 0 stands for the scan data, whose body starts right at its offset, with no 4 bytes of
    // marker and length to skip. The cut keeps the first half of it.
    TJPEGImage cut(book.left(scan.offset + scan.body.size() / 2));
    TJPEGImage whole(book);

    const QImage &image = cut.Decode();
    ASSERT_EQ(image.size(), QSize(346, 200));
    // The first pixel comes from data before the cut, so it must match the whole file exactly.
    EXPECT_EQ(image.pixelColor(0, 0), whole.Decode().pixelColor(0, 0));
    const QColor bottom = image.pixelColor(345, 199);
    EXPECT_NEAR(bottom.red(), 128, 2);
    EXPECT_NEAR(bottom.green(), 128, 2);
    EXPECT_NEAR(bottom.blue(), 128, 2);
}

// One way to spoil a good file. The function gets its own copy of the bytes, code is the libjpeg
// error expected, and when tells which step must throw it. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct Damage {
    const char *name;
    std::function<QByteArray(QByteArray)> apply;
    J_MESSAGE_CODE code;
    enum { AtCreation, AtDecode } when;
};

// Takes the file by value, so the caller's bytes stay as they are. The position must lie inside
// the file.
QByteArray SetByte(QByteArray file, qsizetype at, char value)
{
    file[at] = value;
    return file;
}

const Damage Damages[] = {
    {"Empty", [](QByteArray) { return QByteArray(); }, JERR_INPUT_EMPTY, Damage::AtCreation},
    {"NotAJpeg", [](QByteArray) { return QByteArray("GIF89a\x01\0\x01\0\0\0\0;", 14); },
     JERR_NO_SOI, Damage::AtCreation},
    {"CutInsideTheFrameHeader",
     [](QByteArray file) { return file.left(First(SegmentsOf(file), 0xC0).offset + 7); },
     JERR_BAD_LENGTH, Damage::AtCreation},
    {"CutBeforeTheScan",
     [](QByteArray file) { return file.left(First(SegmentsOf(file), 0xDA).offset); },
     JERR_SOF_NO_SOS, Damage::AtCreation},
    // The frame's first component asks for quantisation table 3, which the
    // file does not define.
    {"UndefinedQuantisationTable",
     [](QByteArray file) {
         // The 12 bytes skipped are marker and length (4), precision, height, width and component
         // count (6), and the component's id and sampling (2).
         return SetByte(file, First(SegmentsOf(file), 0xC0).offset + 4 + 6 + 2, 3);
     },
     JERR_NO_QUANT_TABLE, Damage::AtDecode},
    // The scan's first component asks for Huffman tables 3, undefined too.
    {"UndefinedHuffmanTable",
     [](QByteArray file) {
         // After marker and length come the component count and the first component's id. The next
         // byte holds the DC table in its high half and the AC table in its low half, so 0x33 asks
         // for table 3 twice.
         return SetByte(file, First(SegmentsOf(file), 0xDA).offset + 4 + 2, 0x33);
     },
     JERR_NO_HUFF_TABLE, Damage::AtDecode},
    // A second frame header in the middle of the scan data.
    {"FrameMarkerInsideTheScan",
     [](QByteArray file) {
         // Kept in a variable because the two references below point into it across several
         // statements.
         const auto segments = SegmentsOf(file);
         const JpegSegment &frame = First(segments, 0xC0);
         const JpegSegment &scan = First(segments, 0);
         // The copied frame includes its 4 bytes of marker and length, which body leaves out, so
         // the decoder meets a complete segment.
         return file.insert(scan.offset + scan.body.size() / 2,
                            file.mid(frame.offset, 4 + frame.body.size()));
     },
     JERR_SOF_DUPLICATE, Damage::AtDecode},
};

class DamagedPicture : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPicture, FailsWithLibjpegsMessageCode)
{
    const Damage &damage = GetParam();
    const QByteArray data = damage.apply(Book());
    if (damage.when == Damage::AtCreation) {
        EXPECT_EQ(ErrorOf([&data] { TJPEGImage picture(data); }), ErrorText(damage.code));
        return;
    }
    // Constructed outside ErrorOf(), so an error thrown this early fails the test instead of
    // passing for the decode error.
    TJPEGImage picture(data);
    EXPECT_EQ(picture.Width(), 346) << "the size is known before decoding";
    EXPECT_EQ(ErrorOf([&picture] { picture.Decode(); }), ErrorText(damage.code));
    EXPECT_FALSE(picture.Decoded());
    // The failed attempt counts, though no image is kept.
    EXPECT_EQ(picture.DecodeCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPicture, testing::ValuesIn(Damages),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
