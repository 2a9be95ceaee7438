#include "app/SessionSignals.h"

#include "toolkit/TApplication.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int SessionSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal may come at any moment, in the middle of anything: its handler
// only writes a byte into this pipe, which the message loop reads.
int signalPipe[2] = {-1, -1};

void NoteSignal(int)
{
    const int savedErrno = errno;
    const char signalled = 1;
    // A full pipe already holds a request to close.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &signalled, 1);
    errno = savedErrno;
}

void CloseTheMainForm()
{
    char drained[64];
    while (read(signalPipe[0], drained, sizeof drained) > 0) {
    }
    if (QWidget *form = Application != nullptr ? Application->MainForm() : nullptr)
        form->close();
    else
        QCoreApplication::quit();
}

} // namespace

void CloseOnSessionSignals()
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, CloseTheMainForm);

    struct sigaction noting = {};
    noting.sa_handler = NoteSignal;
    sigemptyset(&noting.sa_mask);
    // Whatever system call the signal comes in, it goes on as before.
    noting.sa_flags = SA_RESTART;
    for (const int signalNumber : SessionSignals) {
        struct sigaction before = {};
        if (sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signalNumber, &noting, nullptr);
    }
}
