#include "toolkit/TImage.h"

#include "runtime/Exception.h"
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
    const QImage *image = nullptr;
    try {
        image = &picture_->Decode();
    } catch (const Exception &error) {
        // This paint runs inside Qt's event delivery: the error goes to the
        // application's report instead of unwinding, and the slot stays empty.
        failed_ = true;
        Application->HandleException(this, error);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *image);
}
