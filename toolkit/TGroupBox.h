#pragma once

#include <QGroupBox>

// A frame for other controls, without a caption, drawn as an etched line.
// Styles draw a group box's frame from a picture file (Fusion does), which
// Qt reads by asking every installed image plugin whether it knows the
// file, loading each into the process; the frame of a captionless box needs
// no picture.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
