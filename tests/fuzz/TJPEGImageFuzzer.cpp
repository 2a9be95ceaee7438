// Any bytes as a picture: reading the header and decoding either succeed,
// with the size the header gave, or raise an Exception "JPEG error #N" with
// one of libjpeg's error codes; nothing crashes, leaks or hangs.

#include "FuzzRequire.h"

#include "runtime/Exception.h"
#include "toolkit/TJPEGImage.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <jpeglib.h>
// jpeglib.h first: jerror.h needs its types.
#include <jerror.h>

namespace {

// A header may promise a picture of up to 65500 x 65500 pixels, which the
// class would faithfully make room for; the target decodes only pictures
// of a size that a fuzzing process can hold many of, as libjpeg-turbo's own
// fuzzers do.
constexpr long long MaxDecodedPixels = 1024 * 1024;

void RequireJpegError(const Exception &error)
{
    int code = 0;
    int length = 0;
    const std::string &message = error.Message();
    const bool parsed = std::sscanf(message.c_str(), "JPEG error #%d%n", &code, &length) == 1;
    FuzzRequire(parsed && static_cast<std::size_t>(length) == message.size(),
                "a bad picture raises JPEG error #N");
    FuzzRequire(code > 0 && code < JMSG_LASTMSGCODE, "N is one of libjpeg's codes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::optional<TJPEGImage> picture;
    try {
        picture.emplace(
            QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const Exception &error) {
        RequireJpegError(error);
        return 0;
    }
    FuzzRequire(picture->Width() > 0 && picture->Height() > 0, "a read header gives a size");
    FuzzRequire(!picture->Decoded(), "reading the header decodes nothing");
    if (static_cast<long long>(picture->Width()) * picture->Height() > MaxDecodedPixels)
        return 0;

    try {
        const QImage &image = picture->Decode();
        FuzzRequire(image.width() == picture->Width() && image.height() == picture->Height(),
                    "the picture decodes at the size of its header");
        FuzzRequire(image.format() == QImage::Format_RGB888, "the picture decodes in colour");
        picture->Decode();
        FuzzRequire(picture->DecodeCount() == 1, "a decoded picture is not decoded again");
    } catch (const Exception &error) {
        RequireJpegError(error);
        FuzzRequire(!picture->Decoded(), "a failed decoding keeps no image");
    }
    return 0;
}
