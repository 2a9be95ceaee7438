#include "app/ApplicationIdentity.h"

#include <QGuiApplication>
#include <QString>

void NameTheApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("morobin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morobin.Morobin"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("모로빈"));
}
