// Tells where the game's start-up goes, phase by phase, beside the bare
// window's: it starts each of them in turn as a program of its own on the X
// display named by $DISPLAY, and each start prints, for every phase, the
// microseconds from the fork to the end of that phase, the last being the
// window's first expose (on X, right after its map). Then it prints the
// median time of each phase over the starts.
//
//     startupphases [STARTS]
//
// The phases of the game are those of its entry function, with the controls
// polished before the window is shown; the bare window's are the same where
// it has them. Fonts are loaded where a text is first measured: the game's
// when its labels size themselves to their captions, in the form phase; the
// bare window's, and Qt's font database with them, when it is first shown.

#include "BaselineWindow.h"

#include "app/DesignFont.h"
#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// One start, in the child: prints "PHASE MICROSECONDS" for each phase ended.
class PhaseClock {
public:
    explicit PhaseClock(long long forkNs) : forkNs_(forkNs) {}

    void Ended(const char *phase) const
    {
        std::printf("%s %.0f\n", phase, static_cast<double>(NowNs() - forkNs_) / 1000.0);
    }

private:
    long long forkNs_;
};

// Ends the loop at the window's first expose.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(const PhaseClock &clock) : clock_(clock) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow *>(watched)->isExposed() && !seen_) {
            seen_ = true;
            clock_.Ended("mapped");
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const PhaseClock &clock_;
    bool seen_ = false;
};

void ShowUntilExposed(QWidget &window, const PhaseClock &clock)
{
    ExposeWatch watch(clock);
    QCoreApplication::instance()->installEventFilter(&watch);
    window.ensurePolished();
    clock.Ended("polish");
    window.show();
    clock.Ended("show");
    QApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
}

int StartGame(const PhaseClock &clock)
{
    clock.Ended("main");
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    settings.MakeOnceTheApplicationExists();
    Unit1Initialization();
    Application->Initialize();
    clock.Ended("application");
    CreateFormInTheDesignFont(Form1);
    clock.Ended("form");
    ShowUntilExposed(*Form1, clock);
    Unit1Finalization();
    return 0;
}

int StartBare(const PhaseClock &clock)
{
    clock.Ended("main");
    int argc = 1;
    char name[] = "baseline";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    clock.Ended("application");
    BaselineWindow window;
    clock.Ended("form");
    ShowUntilExposed(window, clock);
    return 0;
}

const std::vector<std::string> Phases = {"main", "application", "form", "polish", "show", "mapped"};

// Runs one start in a child and reads its phases from its output.
std::map<std::string, double> TimeOneStart(const char *self, const char *program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("startupphases: pipe");
        std::exit(1);
    }
    const std::string forkNs = std::to_string(NowNs());
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(self, self, "--start", program, forkNs.c_str(), static_cast<char *>(nullptr));
        std::perror("startupphases: exec");
        _exit(127);
    }
    close(pipeFds[1]);
    std::map<std::string, double> ends;
    FILE *output = fdopen(pipeFds[0], "r");
    char phase[64];
    double microseconds = 0;
    while (std::fscanf(output, "%63s %lf", phase, &microseconds) == 2)
        ends[phase] = microseconds;
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ends.size() != Phases.size()) {
        std::fprintf(stderr, "startupphases: the %s start failed\n", program);
        std::exit(1);
    }
    return ends;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--start") {
        const PhaseClock clock(std::atoll(argv[3]));
        return std::string(argv[2]) == "game" ? StartGame(clock) : StartBare(clock);
    }
    const int starts = argc > 1 ? std::atoi(argv[1]) : 15;
    if (starts < 1) {
        std::fprintf(stderr, "usage: startupphases [STARTS]\n");
        return 2;
    }
    // Each phase's length, by program; a start of each first warms the caches.
    std::map<std::string, std::map<std::string, std::vector<double>>> lengths;
    TimeOneStart(argv[0], "game");
    TimeOneStart(argv[0], "bare");
    for (int start = 0; start < starts; ++start) {
        for (const char *program :
             start % 2 ? std::vector{"bare", "game"} : std::vector{"game", "bare"}) {
            const auto ends = TimeOneStart(argv[0], program);
            double previous = 0;
            for (const std::string &phase : Phases) {
                lengths[program][phase].push_back(ends.at(phase) - previous);
                previous = ends.at(phase);
            }
            lengths[program]["total"].push_back(ends.at("mapped"));
        }
    }
    std::printf("Start-up phases, medians of %d starts of each (ms):\n", starts);
    std::printf("  %-12s %8s %8s %8s\n", "phase", "game", "bare", "added");
    std::vector<std::string> rows = Phases;
    rows.emplace_back("total");
    for (const std::string &phase : rows) {
        const double game = Median(lengths["game"][phase]) / 1000.0;
        const double bare = Median(lengths["bare"][phase]) / 1000.0;
        std::printf("  %-12s %8.2f %8.2f %+8.2f\n", phase.c_str(), game, bare, game - bare);
    }
    return 0;
}
