/*
 * Walks the bytes of a JPEG from marker to marker and cuts them into segments without decoding the
 * picture. One offset moves forward: two bytes for SOI and EOI, the stated length for the others,
 * and after an SOS to wherever EndOfScan finds the next marker.
 */
#include "JpegSegments.h"

namespace {

constexpr int SOI = 0xD8;
constexpr int EOI = 0xD9;
constexpr int SOS = 0xDA;

int Byte(const QByteArray &file, qsizetype at)
{
    // Where char is signed, 0xFF would otherwise come out as -1 and match no marker.
    return static_cast<unsigned char>(file[at]);
}

// The end of entropy-coded data that starts at the offset: the first marker
// that is neither a stuffed zero nor a restart marker.
qsizetype EndOfScan(const QByteArray &file, qsizetype at)
{
    for (; at + 1 < file.size(); ++at) {
        if (Byte(file, at) != 0xFF)
            continue;
        const int next = Byte(file, at + 1);
        if (next != 0 && (next < 0xD0 || next > 0xD7))
            return at;
    }
    return file.size();
}

} // namespace

std::optional<std::vector<JpegSegment>> ParseJpegSegments(const QByteArray &file)
{
    std::vector<JpegSegment> segments;
    qsizetype at = 0;
    while (at < file.size()) {
        if (at + 1 >= file.size() || Byte(file, at) != 0xFF)
            return std::nullopt;
        const int marker = Byte(file, at + 1);
        if (marker == SOI || marker == EOI) {
            segments.push_back({marker, at, {}});
            at += 2;
            continue;
        }
        if (at + 3 >= file.size())
            return std::nullopt;
        const qsizetype length = Byte(file, at + 2) << 8 | Byte(file, at + 3);
        // The length counts its own two bytes: 16 means a 14-byte body and the next marker at
        // offset + 18.
        if (length < 2 || at + 2 + length > file.size())
            return std::nullopt;
        segments.push_back({marker, at, file.mid(at + 4, length - 2)});
        at += 2 + length;
        if (marker == SOS) {
            const qsizetype end = EndOfScan(file, at);
            segments.push_back({0, at, file.mid(at, end - at)});
            at = end;
        }
    }
    // An empty file gives an empty list, not a failure.
    return segments;
}
