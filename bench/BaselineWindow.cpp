/*
 * Builds the window around one label, which Qt's parent ownership deletes with it.
 */
#include "BaselineWindow.h"

BaselineWindow::BaselineWindow() : Label(new QLabel(QStringLiteral("쿠로딘 문구점"), this))
{
    setWindowTitle(QStringLiteral("baseline"));
    resize(1154, 651);
    Label->move(420, 378);
}
