#include "app/DisplayCheck.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// QT_QPA_PLATFORM names the platforms to try in turn ("wayland;xcb"), each
// perhaps with options after a colon; without it Qt tries X11, and a Wayland
// session's compositor too.
std::vector<std::string> PlatformsToTry()
{
    const std::string chosen = Variable("QT_QPA_PLATFORM");
    if (chosen.empty()) {
        std::vector<std::string> platforms{"xcb"};
        if (!Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland")
            platforms.emplace_back("wayland");
        return platforms;
    }
    std::vector<std::string> platforms;
    std::string::size_type start = 0;
    while (start <= chosen.size()) {
        std::string::size_type end = chosen.find(';', start);
        if (end == std::string::npos)
            end = chosen.size();
        const std::string entry = chosen.substr(start, end - start);
        if (!entry.empty())
            platforms.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return platforms;
}

// A connected Unix stream socket to the path, or to the abstract name,
// or -1.
int ConnectTo(const std::string &name, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (name.size() + offset >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path + offset, name.c_str(), name.size() + 1);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               name.size() + (abstract ? 0 : 1));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return -1;
    if (connect(socketFd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        close(socketFd);
        return -1;
    }
    return socketFd;
}

// Whether the display answers a round trip before the deadline: a sync,
// whose callback a compositor calls once it has handled the request, as
// Qt's first round trip asks. Anything else from the socket, or nothing in
// time, is not a compositor.
bool AnswersRoundTrip(wl_display *display, std::chrono::steady_clock::time_point deadline)
{
    bool answered = false;
    static const wl_callback_listener listener = {
        [](void *data, wl_callback *, std::uint32_t) { *static_cast<bool *>(data) = true; }};
    wl_callback *callback = wl_display_sync(display);
    if (callback == nullptr)
        return false;
    wl_callback_add_listener(callback, &listener, &answered);
    // Events read already are handled first; then the socket is read once
    // more, for as long as the deadline leaves.
    while (!answered) {
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                break;
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{wl_display_get_fd(display), POLLIN, 0};
        if (wl_display_flush(display) < 0 || left.count() <= 0 ||
            poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            break;
    }
    wl_callback_destroy(callback);
    return answered;
}

// A connection to the compositor that Qt's wayland platform would find, by
// libwayland's own reading of WAYLAND_DISPLAY and XDG_RUNTIME_DIR. A
// connection handed over already open, in WAYLAND_SOCKET, is Qt's to take:
// used here, it would be gone.
DisplayCheck::Problem WaylandCompositorAnswers()
{
    using Problem = DisplayCheck::Problem;
    if (!Variable("WAYLAND_SOCKET").empty())
        return Problem::None;
    // A name without a folder is looked for in XDG_RUNTIME_DIR; without one,
    // libwayland finds nothing, and its own words on stderr would only come
    // before the player's message.
    const std::string name = Variable("WAYLAND_DISPLAY");
    if (!name.starts_with('/') && Variable("XDG_RUNTIME_DIR").empty())
        return Problem::NoDisplay;
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr)
        return Problem::NoDisplay;
    const bool answers =
        AnswersRoundTrip(display, std::chrono::steady_clock::now() +
                                      std::chrono::milliseconds(DisplayCheck::WaylandAnswerMs));
    wl_display_disconnect(display);
    return answers ? Problem::None : Problem::NotWayland;
}

// Whether an X server listens at the display DISPLAY names, on this
// machine, though it did not take us.
bool LocalXServerListens()
{
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, nullptr) == 0)
        return false;
    const std::string hostName = host;
    std::free(host);
    if (!hostName.empty() && hostName != "unix")
        return false;
    const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(display);
    for (const bool abstract : {true, false}) {
        const int socketFd = ConnectTo(socketPath, abstract);
        if (socketFd >= 0) {
            close(socketFd);
            return true;
        }
    }
    return false;
}

// The more telling of two problems.
DisplayCheck::Problem MoreTelling(DisplayCheck::Problem first, DisplayCheck::Problem second)
{
    return static_cast<int>(second) > static_cast<int>(first) ? second : first;
}

} // namespace

DisplayCheck::DisplayCheck()
{
    Problem worst = Problem::NoDisplay;
    for (const std::string &platform : PlatformsToTry()) {
        Problem problem = Problem::None;
        if (platform == "xcb") {
            problem = XServerAccepts();
        } else if (platform.starts_with("wayland")) {
            problem = WaylandCompositorAnswers();
        }
        // Qt's other platforms draw into memory, a frame buffer or a remote
        // viewer; whether they work is theirs to tell.
        if (problem == Problem::None) {
            problem_ = Problem::None;
            return;
        }
        worst = MoreTelling(worst, problem);
    }
    problem_ = worst;
}

DisplayCheck::~DisplayCheck()
{
    if (xConnection_ != nullptr)
        xcb_disconnect(xConnection_);
}

// The connection Qt's xcb platform makes, with the same reading of DISPLAY
// and of the X authority; a server that is not there, or that refuses us,
// fails here as it would there.
DisplayCheck::Problem DisplayCheck::XServerAccepts()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return LocalXServerListens() ? Problem::XAuthorizationRefused : Problem::NoDisplay;
    }
    xConnection_ = connection;
    return Problem::None;
}

const char *DisplayCheck::Message() const
{
    switch (problem_) {
    case Problem::None:
        return "";
    case Problem::NotWayland:
        return "모로빈: WAYLAND_DISPLAY가 가리키는 소켓이 Wayland 컴포지터처럼 답하지 "
               "않습니다. WAYLAND_DISPLAY가 실행 중인 컴포지터를 가리키는지 확인하세요.\n"
               "Morobin: the socket that WAYLAND_DISPLAY names does not answer as a Wayland "
               "compositor. Check that WAYLAND_DISPLAY names a running compositor.\n";
    case Problem::XAuthorizationRefused:
        return "모로빈: X 서버가 이 프로그램의 인증을 받아들이지 않았습니다. XAUTHORITY가 "
               "DISPLAY의 서버에 맞는 인증 파일을 가리키는지 확인하세요.\n"
               "Morobin: the X server refused the authorisation. Check that XAUTHORITY "
               "names the authority file of the server that DISPLAY names.\n";
    case Problem::NoDisplay:
        break;
    }
    return "모로빈: 창을 띄울 화면이 없습니다. DISPLAY(또는 WAYLAND_DISPLAY)가 "
           "켜져 있는 그래픽 화면을 가리키는지 확인하세요.\n"
           "Morobin: there is no display to show the window on. Check that DISPLAY "
           "(or WAYLAND_DISPLAY) names a running graphical display.\n";
}
