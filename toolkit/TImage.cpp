#include "toolkit/TImage.h"

#include "toolkit/TApplication.h"

#include <QPainter>

#include <utility>

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setPicture(const QString &path)
{
    SetJPEG(TJPEGImage::FromResource(path));
    path_ = path;
}

void TImage::SetJPEG(TJPEGImage picture)
{
    picture_ = std::move(picture);
    path_.clear();
    failed_ = false;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (!picture_ || failed_)
        return;
    // This paint runs inside Qt's event delivery, so the decoding runs as a
    // handler of the application object: whatever it raises is reported
    // instead of unwinding, and the slot stays empty.
    const QImage *image = nullptr;
    DispatchHandler(this, ErrorReports::Delay::None, [&] { image = &picture_->Decode(); });
    if (image == nullptr) {
        failed_ = true;
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *image);
}
