#include "app/AccessibilityBridge.h"
#include "app/DisplayCheck.h"
#include "app/DisplayLoss.h"
#include "app/KoreanFontCheck.h"
#include "app/PaintThreads.h"
#include "app/ProcessSettings.h"
#include "app/RunApplication.h"
#include "ui/Unit1.h"

#include <cstdio>
#include <memory>

int main()
{
    auto display = std::make_unique<DisplayCheck>();
    if (!display->CanOpenDisplay()) {
        std::fputs(display->Message(), stderr);
        return 1;
    }
    KeepAccessibilityBridgeOn();
    TApplication application;
    // Qt's own connection is open now.
    display.reset();
    SayWhenTheDisplayGoes();
    MakeProcessSettings();
    KeepPaintingToOneThread();
    WarnWithoutKoreanFont();
    Unit1Initialization();
    const int status = RunApplication(Form1);
    Unit1Finalization();
    return status;
}
