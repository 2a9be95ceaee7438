#include "DisplayFixtures.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

sockaddr_un AddressOf(const std::string &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and has no file.
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path + offset, path.c_str(), path.size() + 1);
    return address;
}

bool SomeoneListens(const std::string &path, bool abstract)
{
    const sockaddr_un address = AddressOf(path, abstract);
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
        const std::string why = std::strerror(errno);
        if (fd_ >= 0)
            close(fd_);
        throw std::runtime_error("cannot listen at " + path + ": " + why);
    }
    if (state == State::Abandoned) {
        close(fd_);
        fd_ = -1;
    }
}

UnixSocketFile::~UnixSocketFile()
{
    if (fd_ >= 0)
        close(fd_);
}
