#include "app/ProcessSettings.h"

#include "app/DesignFont.h"
#include "toolkit/NotificationRole.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>

namespace {

// Keeps Qt's bridge to the accessibility bus (AT-SPI) willing to join it
// whenever the bus runs. Qt 6.4 reads this once, when it first finds the
// bus: where the bus runs already, as it makes the bridge, at the first
// question asked of its accessibility (a widget shown, for one), which may
// come before the first window; or else when the bus appears.
//
// Qt 6.4 asks the bus whether a screen reader is on once: as it starts, when
// the bus runs already, or else when the bus appears, and it joins only if
// the answer is yes. A screen reader started while the game runs is too
// late either way: GNOME's own programs start the bus before the game, and
// the setting that turns the screen reader on comes after it; Orca started
// by hand starts the bus itself, and says that it is on only a moment after
// Qt has asked. The game then never joins, and the screen reader hears none
// of it. Qt 6.8 asks again each time the answer changes.
//
// Joined, the bridge sends a screen reader only the kinds of event that one
// has asked the bus for; with none listening, the game at rest does the
// same work as without it. Where no accessibility bus runs, it waits for one
// and does nothing.
void KeepAccessibilityBridgeOn()
{
    // Qt's own switch for clients that never say a screen reader is on.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

// Keeps Qt's painting to one helper thread, before the first paint. Qt's
// raster engine cuts a fill of a hundred rows or more into strips and hands
// each to a thread pool, waking a thread for it: Qt 6.4 to the global pool,
// capped here at one thread, and Qt 6.8 to a pool of QtGui's own, turned off
// here, so that the painting thread draws the strips itself. The game's
// tall fills are the log repainted when a customer's lines arrive and its
// scroll bar, a few times a minute: waking a dozen threads for them costs
// more than drawing them does.
void KeepPaintingToOneThread()
{
    // Qt 6.8's pool, which no call reaches, reads this once, when the first
    // paint asks for the pool, and without the pool paints in the calling
    // thread.
    qputenv("QT_NO_GUI_THREADPOOL", "1");
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

// Names the application to the desktop: the program's name (X11's window
// class), the desktop file that ties the window to its menu entry and icon,
// and the title that the reports carry; and tells it that the game's texts
// are Korean.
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

// Says on stderr when no installed font can show Korean: every text of the
// game would show as boxes. The game starts all the same.
void WarnWithoutKoreanFont()
{
    // Qt's font database is fontconfig's, read at the first use of a font.
    if (!QFontDatabase::families(QFontDatabase::Korean).isEmpty())
        return;
    std::fputs("모로빈: 한글을 보여 줄 글꼴이 없어 글자가 네모로 보입니다. "
               "fonts-nanum 꾸러미를 설치하세요 (sudo apt install fonts-nanum).\n"
               "Morobin: no installed font can show Korean, so the texts show as boxes. "
               "Install the package fonts-nanum (sudo apt install fonts-nanum).\n",
               stderr);
}

} // namespace

ProcessSettings::ProcessSettings() : arguments_{program_invocation_name, nullptr}
{
    KeepAccessibilityBridgeOn();
    KeepPaintingToOneThread();
}

void ProcessSettings::MakeOnceTheApplicationExists() const
{
    NameTheApplication();
    SubstituteDesignFonts();
    InstallToolkitAccessibility();
    WarnWithoutKoreanFont();
}
