#include "app/ProcessSettings.h"

#include "app/ApplicationIdentity.h"
#include "app/DesignFont.h"
#include "toolkit/NotificationRole.h"

void MakeProcessSettings()
{
    NameTheApplication();
    SubstituteDesignFonts();
    InstallToolkitAccessibility();
}
