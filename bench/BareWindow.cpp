#include "BaselineWindow.h"

#include <QApplication>

// Baseline (a): the bare window, with no timer, for the cost of starting Qt
// and of a window that waits.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    BaselineWindow window;
    window.show();
    return QApplication::exec();
}
