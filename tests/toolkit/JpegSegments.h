#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// The marker segments of a JPEG file as they lie in its bytes. A segment
// without a length (SOI, EOI) has an empty body; the entropy-coded data after
// an SOS are the body of a pseudo-segment with marker 0 that follows it.
struct JpegSegment {
    int marker = 0;
    qsizetype offset = 0; // of the 0xFF that starts the marker, or of the data
    QByteArray body;      // what follows the length field
};

// Splits the file into its segments, or gives nothing when its structure is
// broken (a length that runs past the end, bytes between segments).
std::optional<std::vector<JpegSegment>> ParseJpegSegments(const QByteArray &file);
