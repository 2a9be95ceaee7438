#include "app/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

void OpenClosedStandardStreams() noexcept
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one: those below it are open now.
        const int opened = open("/dev/null", O_RDWR);
        if (opened != -1 && opened != stream) {
            dup2(opened, stream);
            close(opened);
        }
    }
}
