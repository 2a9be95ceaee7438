#pragma once

#include "toolkit/TJPEGImage.h"

#include <QString>
#include <QWidget>

#include <optional>

// Shows one JPEG picture stretched over the whole widget, each direction by
// its own factor, with no border. The picture is decoded by the first paint;
// a picture that fails to decode is reported once and the widget then stays
// empty without trying again.
class TImage : public QWidget {
    Q_OBJECT
    // The resource path of the picture; setting it reads the picture's
    // header at once, and a bad header throws from the setter.
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit TImage(QWidget *parent = nullptr);

    QString picture() const { return path_; }
    void setPicture(const QString &path);

    // Shows a picture that does not come from a resource; the path is left
    // empty.
    void SetJPEG(TJPEGImage picture);
    const TJPEGImage *JPEG() const { return picture_ ? &*picture_ : nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString path_;
    std::optional<TJPEGImage> picture_;
    bool failed_ = false;
};
