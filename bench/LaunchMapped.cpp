// Starts a program on the X display named by $DISPLAY and, once a top-level
// window of the program's own is mapped (its _NET_WM_PID is the program's),
// prints the program's process id, the microseconds from the start to the
// map and the window, as "PID MICROSECONDS WINDOW". It gives
// the window nothing, as with no window manager: no program measured beside
// it gets the keyboard focus, so none has a blinking caret whose cost would
// be common to both sides of a ratio. It waits for the program and ends with
// its status, so the program stays a child of this one and its /proc entries
// stay readable to the caller until the caller stops it.
//
//     launchmapped TIMEOUT_SECONDS PROGRAM [ARGUMENT...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

int StatusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    return 128 + WTERMSIG(waitStatus);
}

int WaitFor(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    return StatusOf(status);
}

// Whether the window says that the process made it: Qt, as the desktops'
// toolkits do, sets _NET_WM_PID before it maps a window.
bool MadeBy(Display *display, Window window, pid_t process)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char *value = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &left, &value) != Success)
        return false;
    const bool made =
        value != nullptr && format == 32 && items == 1 &&
        *reinterpret_cast<const unsigned long *>(value) == static_cast<unsigned long>(process);
    if (value != nullptr)
        XFree(value);
    return made;
}

// The program's first top-level window to be mapped before the program
// ended and before the time ran out, or None.
Window WaitForMap(Display *display, pid_t child, Clock::time_point deadline)
{
    const Window root = DefaultRootWindow(display);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root &&
                !event.xmap.override_redirect && MadeBy(display, event.xmap.window, child))
                return event.xmap.window;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr,
                         "launchmapped: the program ended (status %d) before mapping "
                         "a window\n",
                         StatusOf(status));
            return None;
        }
        poll(&connection, 1, 20);
    }
    std::fprintf(stderr, "launchmapped: no window of the program was mapped in time\n");
    return None;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: launchmapped TIMEOUT_SECONDS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const auto timeout = std::chrono::seconds(std::strtol(argv[1], nullptr, 10));
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "launchmapped: cannot open the display\n");
        return 2;
    }
    // Listening before the program starts, so no map can be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("launchmapped: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("launchmapped: exec");
        _exit(127);
    }
    const Window window = WaitForMap(display, child, start + timeout);
    if (window == None) {
        kill(child, SIGTERM);
        WaitFor(child);
        return 1;
    }
    const auto mapped = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    std::printf("%d %lld %lu\n", static_cast<int>(child), static_cast<long long>(mapped.count()),
                window);
    std::fflush(stdout);
    XCloseDisplay(display);
    return WaitFor(child);
}
