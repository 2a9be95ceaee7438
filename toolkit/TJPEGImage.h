#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A JPEG picture held as its compressed data. Creating one reads only the
// header, so the stored size is known at once; the pixels are decoded by the
// first Decode and kept from then on. Errors of the decoder are raised as
// Exception("JPEG error #N"), N being libjpeg's message code; its warnings
// are dropped.
class TJPEGImage {
public:
    // The data must outlive the picture when it was made with
    // QByteArray::fromRawData (as FromResource does).
    explicit TJPEGImage(QByteArray data);

    // A picture compiled into the program. Its bytes are used in place when
    // the resource is stored uncompressed.
    static TJPEGImage FromResource(const QString &path);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Decodes the whole picture, at its stored size in 8-bit RGB, unless
    // that has been done before; returns the kept image.
    const QImage &Decode();
    bool Decoded() const { return !image_.isNull(); }

    // How many times decoding has been started, failed attempts included.
    int DecodeCount() const { return decodeCount_; }

private:
    QByteArray data_;
    int width_ = 0;
    int height_ = 0;
    QImage image_;
    int decodeCount_ = 0;
};
