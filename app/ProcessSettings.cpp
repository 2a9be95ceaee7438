#include "app/ProcessSettings.h"

#include "app/AccessibilityBridge.h"
#include "app/ApplicationIdentity.h"
#include "app/DesignFont.h"
#include "app/KoreanFontCheck.h"
#include "app/PaintThreads.h"
#include "toolkit/NotificationRole.h"

#include <cerrno>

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
