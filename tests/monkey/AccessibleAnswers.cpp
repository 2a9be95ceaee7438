/*
 * Puts questions about the game's objects to one child process, over a socket pair that both keep
 * open. The constructor starts the child with one end of the pair; each question then goes through
 * Reply as one line, a verb and the object's name, and waits for one line back before it returns.
 * Unanswered, HasFocus and GiveFocus differ in the verb they send and in which replies they
 * accept.
 */
#include "AccessibleAnswers.h"

#include "ReadyLine.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// The reader itself may wait for the processor on a loaded machine, beside
// the game's own time to answer, which it measures.
constexpr std::chrono::seconds ReaderTimeout{60};

} // namespace

AccessibleAnswers::AccessibleAnswers(const std::vector<std::string> &environment, pid_t game)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(std::string("socketpair: ") + std::strerror(errno));
    socket_ = ends[0];
    try {
        // The child learns its end by number from its arguments; ChildProcess gets the same
        // descriptor, since SOCK_CLOEXEC would close it on exec.
        reader_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{MOROBIN_ACCESSIBLE_TREE, std::to_string(game), "answer",
                                     std::to_string(ends[1])},
            environment, ends[1]);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so both ends are closed here.
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // With this copy left open, the socket would never report its end once the child has exited.
    close(ends[1]);
}

AccessibleAnswers::~AccessibleAnswers()
{
    // Runs before reader_ is destroyed, so the child's socket has already ended by then.
    close(socket_);
}

std::string AccessibleAnswers::Reply(const std::string &question, const std::string &object)
{
    const std::string line = question + " " + object + "\n";
    // Without MSG_NOSIGNAL, a child that has exited would end this process by SIGPIPE instead of
    // raising the exception.
    if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error("the accessible reader is gone: " + reader_->Errors());
    std::string reply = ReadReadyLine(socket_, ReaderTimeout);
    if (reply.empty())
        throw std::runtime_error("the accessible reader did not answer '" + question + " " +
                                 object + "': " + reader_->Errors());
    return reply;
}

std::optional<std::string> AccessibleAnswers::Unanswered(const std::string &text)
{
    const std::string reply = Reply("ask", text);
    // Any other reply is handed back as the account of what happened; a reader that is itself gone
    // or silent throws from Reply.
    if (reply.starts_with("answered "))
        return std::nullopt;
    return reply;
}

bool AccessibleAnswers::HasFocus(const std::string &object)
{
    const std::string reply = Reply("focused", object);
    if (reply != "0" && reply != "1")
        throw std::runtime_error("the accessible reader could not tell the focus of " + object +
                                 ": " + reply);
    return reply == "1";
}

void AccessibleAnswers::GiveFocus(const std::string &object)
{
    const std::string reply = Reply("focus", object);
    if (reply != "1")
        throw std::runtime_error(object + " did not take the focus: " + reply);
}
