#pragma once

#include <QPushButton>

// A push button pressed, while it holds the focus, by Return and the
// keypad's Enter as well as by Space and a click, as the buttons of the
// original toolkit are. It is never a window's default button: Return
// anywhere else does not reach it.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
