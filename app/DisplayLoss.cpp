#include "app/DisplayLoss.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

QtMessageHandler qtHandler = nullptr;
// Written once, before the handler is installed; read from whichever thread
// Qt's platform reports the loss on.
std::string farewell;

// Qt's Wayland platform finds the broken connection on its reading thread
// and on the main thread at once, and both say so and end the process. The
// first says it with the game's words and ends the process itself, with
// status 1, which Qt's own ending does not give on every version (Qt 6.8's
// Wayland platform ends with 255); the other waits for those words to be
// written, so that the process cannot end between Qt's line and them.
std::mutex farewellSaid;
bool said = false;

void PassOnAndSayFarewell(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!IsDisplayLoss(message)) {
        qtHandler(type, context, message);
        return;
    }
    const std::lock_guard<std::mutex> once(farewellSaid);
    if (said)
        return;
    said = true;
    qtHandler(type, context, message);
    std::fputs(farewell.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

bool IsDisplayLoss(const QString &message)
{
    // Qt 6's xcb platform, and its Wayland platform for a compositor gone
    // and for any other fatal error of the connection.
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

std::string DisplayLossMessage(const QString &platformName)
{
    std::string variable;
    if (platformName == QLatin1String("xcb"))
        variable = "DISPLAY";
    else if (platformName.startsWith(QLatin1String("wayland")))
        variable = "WAYLAND_DISPLAY";
    else
        return {};
    const char *value = std::getenv(variable.c_str());
    const std::string named =
        value != nullptr && *value != '\0' ? variable + " (" + value + ")" : variable;
    return "모로빈: " + named + "의 화면과 연결이 끊어져 게임을 끝냅니다.\n" +
           "Morobin: the display that " + named + " names went away; the game ends.\n";
}

void SayWhenTheDisplayGoes()
{
    farewell = DisplayLossMessage(QGuiApplication::platformName());
    if (!farewell.empty())
        qtHandler = qInstallMessageHandler(PassOnAndSayFarewell);
}
