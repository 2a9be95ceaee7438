#pragma once

#include <string>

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

// A Unix socket file at the path, as a compositor leaves it: listening
// while this object lives, or, when closed at once, a file whose listener
// has gone.
class UnixSocketFile {
public:
    enum class State { Listening, Abandoned };
    UnixSocketFile(const std::string &path, State state);
    ~UnixSocketFile();
    UnixSocketFile(const UnixSocketFile &) = delete;
    UnixSocketFile &operator=(const UnixSocketFile &) = delete;

private:
    int fd_ = -1;
};
