#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"

#include <gtest/gtest.h>

// Widget tests share one application object and the settings that hold for
// the whole process, as the game makes them. They need
// no display: unless told otherwise they draw on Qt's offscreen platform.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the cases, as ctest's discovery does, needs no application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    settings.MakeOnceTheApplicationExists();
    application.Initialize();
    return RUN_ALL_TESTS();
}
