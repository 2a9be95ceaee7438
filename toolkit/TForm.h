#pragma once

#include "toolkit/DesignProperties.h"

#include <QWidget>

// A top-level window as the design describes it: placed where the design
// says, with a colour and a font of its own that its controls inherit. It
// opens at its designed place and size where that lies on the screen, and
// otherwise moved, and shrunk if need be, to lie wholly on it.
class TForm : public WithDesignProperties<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QPoint position READ pos WRITE setPosition)
    Q_PROPERTY(QString icon READ icon WRITE setIcon)

public:
    explicit TForm(QWidget *parent = nullptr);

    void setPosition(const QPoint &position) { move(position); }
    // The height comes after the family, which is then named as installed.
    void setFontHeight(int pixels);
    // The file of the window's icon, a PNG picture.
    QString icon() const { return iconFile_; }
    void setIcon(const QString &pngFile);

    void setVisible(bool visible) override;

private:
    void FitOnScreen();
    void UseInstalledFamily();

    QString iconFile_;
    // Once shown, the window stays wherever the player puts it.
    bool placed_ = false;
};
