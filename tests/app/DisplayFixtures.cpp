/*
 * Turns placeholders such as {live-x} in environment values into display names and paths, starting
 * what each one names when a value first asks for it. Resolve keeps the servers, sockets and
 * authority file in the TestDisplays object, so later values get the same ones; {dead-x} is looked
 * up afresh. The answering and junk sockets each have a thread that serves clients one after
 * another until the destructor stops it through a pipe.
 */
#include "DisplayFixtures.h"

#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

sockaddr_un AddressOf(const std::string &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and has no file.
    const std::size_t offset = abstract ? 1 : 0;
    // sun_path must also hold the closing zero and, for an abstract name, the leading one: of
    // Linux's 108 bytes a file path may take 107, an abstract name 106.
    if (path.size() + offset >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path + offset, path.c_str(), path.size() + 1);
    return address;
}

bool SomeoneListens(const std::string &path, bool abstract)
{
    const sockaddr_un address = AddressOf(path, abstract);
    // In an abstract name every byte within the length counts, so the closing zero is left out;
    // with it, this would be another name. For "/tmp/.X11-unix/X4000", 20 characters, the length
    // is 2 + 1 + 20 = 23.
    const socklen_t length = static_cast<socklen_t>(
        offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    const bool listens = connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    close(fd);
    return listens;
}

} // namespace

std::string UnusedXDisplay()
{
    for (int number = 4000; number < 5000; ++number) {
        const std::string digits = std::to_string(number);
        const std::string socketPath = std::string("/tmp/.X11-unix/X").append(digits);
        // A leftover socket file rules the number out even if nobody listens there; an abstract
        // name has no file, so it is tried by connecting.
        if (!std::filesystem::exists(socketPath) && !SomeoneListens(socketPath, true))
            return std::string(":").append(digits);
    }
    throw std::runtime_error("no unused X display number between 4000 and 4999");
}

TemporaryFolder::TemporaryFolder()
{
    char pattern[] = "/tmp/morobin-display-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

UnixSocketFile::UnixSocketFile(const std::string &path, State state)
{
    const sockaddr_un address = AddressOf(path, false);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        listen(fd_, 4) != 0) {
        // Kept before close, which may change errno.
        const std::string why = std::strerror(errno);
        if (fd_ >= 0)
            close(fd_);
        throw std::runtime_error("cannot listen at " + path + ": " + why);
    }
    // Closing a listener does not unlink its file, so clients find the socket and are refused. The
    // -1 keeps the destructor from closing the descriptor again.
    if (state == State::Abandoned) {
        close(fd_);
        fd_ = -1;
        return;
    }
    // The kernel completes connections into the backlog without accept, so a client connects and
    // then waits for an answer.
    if (state == State::Silent)
        return;
    if (pipe2(stop_, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    server_ = std::thread([this, state] { Serve(state); });
}

UnixSocketFile::~UnixSocketFile()
{
    if (server_.joinable()) {
        // Closing the write end hangs up the read end, which wakes poll in Serve. The read end
        // stays open until the join, as the thread still polls it. Serve looks at the pipe only
        // between clients, so a connected client must hang up before the join can return.
        close(stop_[1]);
        server_.join();
        close(stop_[0]);
    }
    if (fd_ >= 0)
        close(fd_);
}

// Each client in turn, until told to stop.
void UnixSocketFile::Serve(State state)
{
    for (;;) {
        pollfd ready[2] = {{fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (poll(ready, 2, -1) < 0 || ready[1].revents != 0)
            return;
        const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        if (state == State::Junk) {
            const char junk[] = "HTTP/1.1 400 Bad Request\r\n\r\n";
            (void)!write(client, junk, sizeof junk - 1);
        } else {
            // wl_display.sync: the display (1), 12 bytes with opcode 0, and
            // the callback's new id; the callback's done event answers it,
            // and the display's delete_id follows.
            std::uint32_t sync[3];
            if (read(client, sync, sizeof sync) == static_cast<ssize_t>(sizeof sync)) {
                // Two messages of three words each: object, size with opcode, argument. For the
                // new id 2 they are {2, 0x000C0000, 1} from the callback and {1, 0x000C0001, 2}
                // from the display.
                const std::uint32_t answer[] = {sync[2], 12U << 16, 1, 1, (12U << 16) | 1, sync[2]};
                (void)!write(client, answer, sizeof answer);
            }
        }
        // The client reads the answer, or gives up, and hangs up.
        char rest[64];
        while (read(client, rest, sizeof rest) > 0) {
        }
        close(client);
    }
}

XAuthorityFile::XAuthorityFile(const std::string &path) : path_(path)
{
    // Each field big-endian, each string after its 16-bit length: the
    // family (any address), the address, the display number (any), the
    // protocol's name and its data.
    const auto counted = [](const std::string &text) {
        return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())} +
               text;
    };
    const std::string cookie = "0123456789abcdef";
    const std::string entry = std::string("\xff\xff", 2) + counted("") + counted("") +
                              counted("MIT-MAGIC-COOKIE-1") + counted(cookie);
    std::ofstream(path, std::ios::binary) << entry;
}

namespace {

template <typename Make> void Replace(std::string &text, const std::string &key, Make make)
{
    // Replaces the first occurrence only. make runs only when the key is found, which keeps
    // servers that no value names from starting.
    if (const auto at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), make());
}

} // namespace

TestDisplays::TestDisplays() = default;
// Members are destroyed in reverse order of declaration, so the sockets and servers go before
// folder_ removes their files.
TestDisplays::~TestDisplays() = default;

std::string TestDisplays::Resolve(const std::string &value)
{
    std::string resolved = value;
    Replace(resolved, "{live-x}", [this] {
        if (!liveX_)
            liveX_ = std::make_unique<XvfbServer>();
        return liveX_->DisplayName();
    });
    Replace(resolved, "{dead-x}", [] { return UnusedXDisplay(); });
    const auto authority = [this] {
        if (!authority_)
            authority_ = std::make_unique<XAuthorityFile>(folder_.Path() + "/Xauthority");
        return authority_->Path();
    };
    Replace(resolved, "{authority}", authority);
    Replace(resolved, "{strict-x}", [this, authority] {
        // Calling authority() here writes the file before the server starts, whether or not a
        // value has named {authority} yet.
        if (!strictX_)
            strictX_ = std::make_unique<XvfbServer>(XvfbServer::ScreenSize{640, 480},
                                                    std::vector<std::string>{"-auth", authority()});
        return strictX_->DisplayName();
    });
    Replace(resolved, "{runtime}", [this] {
        // All four are made at once, since the value with {runtime} names only the folder; the
        // socket to use stands in another variable, as in WAYLAND_DISPLAY=wayland-junk.
        if (sockets_.empty()) {
            using State = UnixSocketFile::State;
            for (const auto &[name, state] : {std::pair{"wayland-up", State::Answering},
                                              {"wayland-silent", State::Silent},
                                              {"wayland-junk", State::Junk},
                                              {"wayland-down", State::Abandoned}})
                sockets_.push_back(
                    std::make_unique<UnixSocketFile>(folder_.Path() + "/" + name, state));
        }
        return folder_.Path();
    });
    return resolved;
}
