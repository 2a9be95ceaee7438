/*
 * Takes the game from start-up to its exit status, ending with 1 before Qt starts if no display
 * can be opened.
 */
#include "app/DisplayCheck.h"
#include "app/ProcessSettings.h"
#include "app/QtMessages.h"
#include "app/RunApplication.h"
#include "app/SessionSignals.h"
#include "app/StandardStreams.h"
#include "ui/Unit1.h"

#include <cstdio>
#include <memory>

int main()
{
    OpenClosedStandardStreams();
    auto display = std::make_unique<DisplayCheck>();
    if (!display->CanOpenDisplay()) {
        std::fputs(display->Message(), stderr);
        return 1;
    }
    // Declared before the application so that it is destroyed after it: Qt needs its arguments to
    // outlive the application object.
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    // Qt's own connection is open now.
    display.reset();
    HandleQtMessages();
    CloseOnSessionSignals();
    settings.MakeOnceTheApplicationExists();
    Unit1Initialization();
    // A caught error comes back as status 1, so the steps below still run.
    const int status = RunApplication(Form1);
    Unit1Finalization();
    FlushQtMessages();
    return status;
}
