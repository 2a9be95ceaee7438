#include "app/AccessibilityBridge.h"

#include <QtGlobal>

void KeepAccessibilityBridgeOn()
{
    // Qt's own switch for clients that never say a screen reader is on.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}
