#pragma once

#include <QScrollArea>

// The form's client area: a scroll area holding the design canvas, so that a
// window smaller than the design gets scroll bars and nothing moves.
//
// When the keyboard focus comes to a control on the canvas, by any path, the
// area scrolls the least that shows the whole control, and with it the
// labels right beside it (a field's unit) where the view has room for them.
// Qt's own scroll area, on Tab, shows only a field's caret, which leaves the
// rest of a field at the view's edge, and its unit, out of sight.
//
// The design names it under a name of its own, as a plain container whose
// page is added with setWidget. uic creates the page of a scroll area it
// knows as such without a parent and adopts it only once all the page's
// controls are made, so a control that fails in between (a picture that
// cannot be read) would leave the page and everything on it behind. A page
// of a plain container is made as the area's child from the start, and
// setWidget then moves it onto the area's viewport.
class TScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TScrollBox(QWidget *parent = nullptr);

    // Labels closer than this to a control's side stand right beside it.
    static constexpr int BesideDistance = 8;

    // Scrolls the least that shows the control whole, with the labels right
    // beside it where there is room for all; a control larger than the view
    // fills it, its caret in view.
    void ShowControl(const QWidget &control);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void FocusChanged(QWidget *now);
};
