#include "RatioReporter.h"

#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

// The benchmarks share one application object, with the game's process-wide
// settings, and one catalogue, and need no display: unless told otherwise they draw on
// Qt's offscreen platform, on the tests' large screen, where the whole window fits and so is
// painted whole (the offscreen platform's own screen is smaller than the window, which is then
// fitted onto it).
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MOROBIN_OFFSCREEN_SCREEN);
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    settings.MakeOnceTheApplicationExists();
    application.Initialize();
    Unit1Initialization();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Unit1Finalization();
    return 0;
}
