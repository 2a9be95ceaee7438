#pragma once

#include <QLabel>

#include <string>
#include <string_view>

// A static text that sizes itself to its caption on one line, keeping its
// top-left corner, so a caption grows and shrinks to the right. Setting the
// caption it shows already does nothing, which counts for a caption set a
// hundred times a second: the label keeps the caption it last showed, in
// UTF-8 too, and knows that the text is still that one while QLabel holds
// the very string it was given (QLabel's other ways of changing the text,
// clear, setNum, setText through a QLabel, leave another string there), so
// an unchanged caption is told without reading the text back.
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
    // QLabel's own setter would not resize the label.
    void setText(const QString &) = delete;
    int fontHeight() const;
    void setFontHeight(int pixels);
    QColor color() const;
    void setColor(const QColor &color);

    // Whether the text shown is still the caption last given to the label,
    // and not one set through QLabel.
    bool ShowsItsOwnCaption() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void Show(const QString &caption, std::string_view utf8);

    QString shown_;
    std::string shownUtf8_;
};
