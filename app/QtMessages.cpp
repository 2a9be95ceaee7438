#include "app/QtMessages.h"

#include "app/DisplayLoss.h"
#include "app/RepeatFolding.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

QtMessageHandler qtHandler = nullptr;
// Written once, before the handler is installed; read from whichever thread
// Qt's platform reports the loss on.
std::string farewell;

// Qt speaks from any of its threads. Qt's Wayland platform, for one, finds
// a broken connection on its reading thread and on the main thread at
// once, and both say so and end the process. The first says it with the
// game's words and ends the process itself, with status 1, which Qt's own
// ending does not give on every version (Qt 6.8's Wayland platform ends
// with 255); the other waits here, so that the process cannot end between
// Qt's line and those words.
std::mutex handling;

RepeatFolding &Folding()
{
    static RepeatFolding folding([](QtMsgType type, const QMessageLogContext &context,
                                    const QString &message) { qtHandler(type, context, message); },
                                 [] { return std::chrono::steady_clock::now(); });
    return folding;
}

void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::lock_guard<std::mutex> serialised(handling);
    if (farewell.empty() || !IsDisplayLoss(message)) {
        Folding().Pass(type, context, message);
        return;
    }
    Folding().Flush();
    qtHandler(type, context, message);
    std::fputs(farewell.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void HandleQtMessages()
{
    farewell = DisplayLossMessage(QGuiApplication::platformName());
    Folding();
    qtHandler = qInstallMessageHandler(Handle);
}

void FlushQtMessages()
{
    const std::lock_guard<std::mutex> serialised(handling);
    Folding().Flush();
}
