#pragma once

#include <QPushButton>

// A push button that the design makes auto-default: outside a dialog that
// makes it the default only while it holds the focus, so that Return and
// the keypad's Enter press it then, as Space does, and Return anywhere else
// does not reach it. A held Return presses it once, as a held Space does:
// Qt's own button repeats its press with the key's auto-repeat.
class TButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
