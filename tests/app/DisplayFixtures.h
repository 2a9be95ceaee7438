#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// ":N" for a display number at which no X server listens, neither on its
// socket file nor on the abstract socket of the same name.
std::string UnusedXDisplay();

// A folder of its own under /tmp, removed with what is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::string &Path() const { return path_; }

private:
    std::string path_;
};

// A Unix socket file at the path, as a compositor leaves it: one that
// answers as a Wayland compositor does to a client's first round trip,
// one that takes connections and never says a word, one that answers
// with junk, or, closed at once, a file whose listener has gone.
class UnixSocketFile {
public:
    enum class State { Answering, Silent, Junk, Abandoned };
    UnixSocketFile(const std::string &path, State state);
    ~UnixSocketFile();
    UnixSocketFile(const UnixSocketFile &) = delete;
    UnixSocketFile &operator=(const UnixSocketFile &) = delete;

private:
    void Serve(State state);

    int fd_ = -1;
    int stop_[2] = {-1, -1};
    std::thread server_;
};

// An X authority file of one cookie, good for any display: a server given
// it with -auth refuses every client that does not show the cookie.
class XAuthorityFile {
public:
    explicit XAuthorityFile(const std::string &path);
    const std::string &Path() const { return path_; }

private:
    std::string path_;
};

class XvfbServer;

// The servers a test's environment may name, made when first named: in a
// value, {live-x} is a running X server, {dead-x} a display number nobody
// serves, {strict-x} an X server that takes only the clients that show the
// cookie of {authority}, and {runtime} a runtime folder holding the sockets
// wayland-up (a compositor), wayland-silent, wayland-junk and wayland-down
// (a file whose listener has gone).
class TestDisplays {
public:
    TestDisplays();
    ~TestDisplays();
    TestDisplays(const TestDisplays &) = delete;
    TestDisplays &operator=(const TestDisplays &) = delete;

    std::string Resolve(const std::string &value);

private:
    TemporaryFolder folder_;
    std::unique_ptr<XvfbServer> liveX_;
    std::unique_ptr<XAuthorityFile> authority_;
    std::unique_ptr<XvfbServer> strictX_;
    std::vector<std::unique_ptr<UnixSocketFile>> sockets_;
};
