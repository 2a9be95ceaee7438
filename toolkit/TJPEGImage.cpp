#include "toolkit/TJPEGImage.h"

#include "runtime/Exception.h"

#include <QResource>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <utility>

#include <jpeglib.h>

namespace {

// Everything libjpeg touches lives in one object of the caller's frame, so
// nothing that changes between setjmp and longjmp is a local of the frame
// that setjmp returns to twice.
struct Decompressor {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf exit{};
};

// libjpeg's error exit must not return, and no C++ exception may unwind
// through libjpeg's frames: it jumps back to RunDecompressor instead.
[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(static_cast<Decompressor *>(info->client_data)->exit, 1);
}

void DropMessage(j_common_ptr, int) {}

// Runs work on a decompressor reading data and returns libjpeg's code of the
// error that stopped it, or 0. The jump back skips work's frame, so work
// keeps no C++ object alive across a libjpeg call.
template <typename Work>
int RunDecompressor(Decompressor &decompressor, const QByteArray &data, Work work)
{
    decompressor.info.err = jpeg_std_error(&decompressor.errors);
    decompressor.errors.error_exit = JumpBack;
    decompressor.errors.emit_message = DropMessage;
    decompressor.info.client_data = &decompressor;
    if (setjmp(decompressor.exit) != 0) {
        jpeg_destroy_decompress(&decompressor.info);
        return decompressor.errors.msg_code;
    }
    jpeg_create_decompress(&decompressor.info);
    jpeg_mem_src(&decompressor.info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    work(&decompressor.info);
    jpeg_destroy_decompress(&decompressor.info);
    return 0;
}

void ThrowIfFailed(int code)
{
    if (code != 0)
        throw Exception("JPEG error #" + std::to_string(code));
}

} // namespace

TJPEGImage::TJPEGImage(QByteArray data) : data_(std::move(data))
{
    Decompressor decompressor;
    ThrowIfFailed(RunDecompressor(decompressor, data_, [this](j_decompress_ptr info) {
        jpeg_read_header(info, TRUE);
        width_ = static_cast<int>(info->image_width);
        height_ = static_cast<int>(info->image_height);
    }));
}

TJPEGImage TJPEGImage::FromResource(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        throw Exception("그림을 찾을 수 없습니다: " + path.toStdString());
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return TJPEGImage(resource.uncompressedData());
    return TJPEGImage(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                              static_cast<qsizetype>(resource.size())));
}

const QImage &TJPEGImage::Decode()
{
    if (Decoded())
        return image_;
    ++decodeCount_;
    // The header gave the size, and the picture is decoded at that size, so
    // the image can be made before libjpeg may jump out of the decoding.
    QImage image(width_, height_, QImage::Format_RGB888);
    if (image.isNull())
        throw Exception("그림을 담을 메모리가 모자랍니다: " + std::to_string(width_) + " x " +
                        std::to_string(height_));
    Decompressor decompressor;
    ThrowIfFailed(RunDecompressor(decompressor, data_, [&image](j_decompress_ptr info) {
        jpeg_read_header(info, TRUE);
        info->out_color_space = JCS_RGB;
        jpeg_start_decompress(info);
        while (info->output_scanline < info->output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(info->output_scanline));
            jpeg_read_scanlines(info, &row, 1);
        }
        jpeg_finish_decompress(info);
    }));
    image_ = std::move(image);
    return image_;
}
