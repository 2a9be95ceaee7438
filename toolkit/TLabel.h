#pragma once

#include <QLabel>

#include <string_view>

// A static text that sizes itself to its caption on one line, keeping its
// top-left corner, so a caption grows and shrinks to the right. Its text
// stays readable on its ground under any colour scheme (KeepTextReadable).
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Both write the caption and size the label to it; QLabel relays out
    // and repaints only when the text changes.
    void setCaption(const QString &caption);
    void SetCaptionUtf8(std::string_view caption);
    // QLabel's own setter would not resize the label.
    void setText(const QString &) = delete;
    int fontHeight() const;
    void setFontHeight(int pixels);
    QColor color() const;
    void setColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;
};
