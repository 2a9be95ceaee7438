#include "BaselineWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

// Baseline (c), the floor: the bare window with a focused text box (its
// caret blinks, as the game's does) and a 10 ms timer that does nothing.
// What it costs is what waking up a hundred times a second costs by itself.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    BaselineWindow window;
    auto *field = new QLineEdit(&window);
    field->setGeometry(4, 620, 701, 28);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(10);
    window.show();
    field->setFocus();
    return QApplication::exec();
}
