#pragma once

#include "toolkit/DesignProperties.h"

#include <QLabel>

#include <string_view>

// A static text that sizes itself to its caption on one line, keeping its
// top-left corner, so a caption grows and shrinks to the right, whichever
// way its text is set. setCaption sizes it at once. QLabel's own setters
// (setText, setNum, clear), which a QLabel * reaches and no subclass can
// override, tell Qt's layout system that the label's size may change; the
// label hears of it from its parent, before the next paint, or else when
// it is shown. Its text stays readable on its ground under any colour
// scheme (KeepTextReadable).
class TLabel : public WithDesignProperties<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Both write the caption and size the label to it; QLabel relays out
    // and repaints only when the text changes.
    void setCaption(const QString &caption);
    void SetCaptionUtf8(std::string_view caption);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchParent(bool watch);
};
