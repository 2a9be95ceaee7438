#include "app/DisplayLoss.h"

#include <QtGlobal>

#include <cstdlib>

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
