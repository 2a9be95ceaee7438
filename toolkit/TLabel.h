#pragma once

#include <QLabel>

#include <string>
#include <string_view>

// A static text that sizes itself to its caption on one line, keeping its
// top-left corner, so a caption grows and shrinks to the right. Its text is
// only ever set as its caption, of which it keeps a UTF-8 copy of its own:
// an unchanged caption in UTF-8 is then told by comparing bytes with that
// copy, without reaching into Qt's text or converting anything, which counts
// for a caption rewritten a hundred times a second.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Both relay out and repaint only when the text changes.
    void setCaption(const QString &caption);
    void SetCaptionUtf8(std::string_view caption);
    // QLabel's own setter would leave the kept copy behind.
    void setText(const QString &) = delete;
    int fontHeight() const;
    void setFontHeight(int pixels);
    QColor color() const;
    void setColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void Show(const QString &caption);

    std::string captionUtf8_;
};
