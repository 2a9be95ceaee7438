#pragma once

#include <QWidget>

// A top-level window as the design describes it: placed where the design
// says, with a colour and a font of its own that its controls inherit. It
// opens at its designed place and size where that lies on the screen, and
// otherwise moved, and shrunk if need be, to lie wholly on it.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPoint position READ pos WRITE setPosition)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString icon READ icon WRITE setIcon)

public:
    explicit TForm(QWidget *parent = nullptr);

    void setPosition(const QPoint &position) { move(position); }
    int fontHeight() const;
    void setFontHeight(int pixels);
    QColor color() const;
    void setColor(const QColor &color);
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
