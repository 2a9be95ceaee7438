#include "app/ApplicationIdentity.h"

#include <QGuiApplication>
#include <QLocale>
#include <QString>

void NameTheApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("morobin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morobin.Morobin"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("모로빈"));
    // The game's texts are Korean whatever the system's locale: Qt tells the
    // accessibility bus the default locale, and the fields name it as the
    // language of their text, so that a screen reader can pick a voice.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
}
