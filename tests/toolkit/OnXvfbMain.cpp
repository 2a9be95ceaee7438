#include "XvfbServer.h"

#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Widget tests that need what only a real X server has, the primary
// selection among them: each run has an Xvfb of its own, and the settings
// that hold for the whole process, as the game makes them.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const XvfbServer server;
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    settings.MakeOnceTheApplicationExists();
    application.Initialize();
    return RUN_ALL_TESTS();
}
