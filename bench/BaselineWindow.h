#pragma once

#include <QLabel>
#include <QWidget>

// What the game's window is measured against: a top-level widget of the
// game's client size showing one Korean label, as bare as a Qt window gets.
// The other baselines add their few controls to it.
class BaselineWindow : public QWidget {
public:
    BaselineWindow();

    QLabel *Label;
};
