#include "app/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

// libwayland's rule: WAYLAND_DISPLAY is a socket path, or a name in
// XDG_RUNTIME_DIR, wayland-0 when unset; WAYLAND_SOCKET is a connection
// that was handed over already open.
bool WaylandCompositorListens()
{
    if (!Variable("WAYLAND_SOCKET").empty())
        return true;
    std::string path = Variable("WAYLAND_DISPLAY");
    if (path.empty())
        path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtimeDir = Variable("XDG_RUNTIME_DIR");
        if (runtimeDir.empty())
            return false;
        path = runtimeDir + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool listens =
        connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(socketFd);
    return listens;
}

} // namespace

DisplayCheck::DisplayCheck()
{
    for (const std::string &platform : PlatformsToTry()) {
        if (platform == "xcb") {
            canOpen_ = XServerAccepts();
        } else if (platform.starts_with("wayland")) {
            canOpen_ = WaylandCompositorListens();
        } else {
            // Qt's other platforms draw into memory, a frame buffer or a
            // remote viewer; whether they work is theirs to tell.
            canOpen_ = true;
        }
        if (canOpen_)
            return;
    }
}

DisplayCheck::~DisplayCheck()
{
    if (xConnection_ != nullptr)
        xcb_disconnect(xConnection_);
}

// The connection Qt's xcb platform makes, with the same reading of DISPLAY
// and of the X authority; a server that is not there, or that refuses us,
// fails here as it would there.
bool DisplayCheck::XServerAccepts()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    xConnection_ = connection;
    return true;
}
