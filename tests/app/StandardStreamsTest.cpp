#include "app/StandardStreams.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

struct Streams {
    const char *name;
    std::vector<int> closed;
};

class ClosedStandardStreams : public testing::TestWithParam<Streams> {};

// Whether the descriptor leads to that file.
bool LeadsTo(int fd, const char *path)
{
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    return readlink(link.c_str(), target, sizeof target - 1) > 0 && std::strcmp(target, path) == 0;
}

// In a child of its own, as the game starts: the streams closed, a pipe on
// each of the others, then the call, and then the next file opened. The
// child's status tells what it found: 0 when all is as it should be.
TEST_P(ClosedStandardStreams, AreOpenedOnDevNullAndTheNextFileTakesAnotherNumber)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int stream = 0; stream <= 2; ++stream)
            dup2(pipeEnds[1], stream);
        for (const int stream : GetParam().closed)
            close(stream);
        OpenClosedStandardStreams();
        int status = 0;
        for (int stream = 0; stream <= 2; ++stream) {
            const bool wasClosed = std::find(GetParam().closed.begin(), GetParam().closed.end(),
                                             stream) != GetParam().closed.end();
            const bool expected =
                wasClosed ? LeadsTo(stream, "/dev/null")
                          : !LeadsTo(stream, "/dev/null") && fcntl(stream, F_GETFD) != -1;
            if (!expected)
                status |= 1 << stream;
        }
        const int next = open("/proc/self/status", O_RDONLY);
        if (next <= 2)
            status |= 8;
        _exit(status);
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "bit 0 to 2: that stream is wrong; bit 3: the next file took a standard number";
}

INSTANTIATE_TEST_SUITE_P(Closed, ClosedStandardStreams,
                         testing::Values(Streams{"None", {}}, Streams{"Input", {0}},
                                         Streams{"OutputAndErrors", {1, 2}},
                                         Streams{"ErrorsAlone", {2}}, Streams{"All", {0, 1, 2}}),
                         NamedCases::CaseName);

} // namespace
