#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a picture as a baseline JFIF 1.01 file with libjpeg's defaults:
// Huffman coding, 4:2:0 chroma, quality 90, no restart interval and no
// segment but the JFIF header.
QByteArray EncodeJpeg(const QImage &picture);
