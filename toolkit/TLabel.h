#pragma once

#include <QLabel>

// A static text that sizes itself to its caption on one line, keeping its
// top-left corner, so a caption grows and shrinks to the right.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Relays out and repaints only when the text changes.
    void setCaption(const QString &caption);
    int fontHeight() const;
    void setFontHeight(int pixels);
    QColor color() const;
    void setColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;
};
