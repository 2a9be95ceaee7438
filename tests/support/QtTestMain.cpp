#include "toolkit/TApplication.h"

#include <gtest/gtest.h>

// Widget tests share one application object, as the game does. They need
// no display: unless told otherwise they draw on Qt's offscreen platform.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application;
    application.Initialize();
    return RUN_ALL_TESTS();
}
