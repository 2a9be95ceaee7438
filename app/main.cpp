#include "app/RunApplication.h"
#include "ui/Unit1.h"

#include <QGuiApplication>

int main()
{
    TApplication application;
    // Lets the desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morobin.Morobin"));
    // The application's title, which its reports carry.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("모로빈"));
    Unit1Initialization();
    const int status = RunApplication(Form1);
    Unit1Finalization();
    return status;
}
