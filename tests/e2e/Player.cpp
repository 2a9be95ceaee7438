#include "Player.h"

#include "RunTool.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

Atom Intern(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// Waits until the connection has an event to read or the deadline passes.
bool EventComes(Display *display, std::chrono::steady_clock::time_point deadline)
{
    if (XPending(display) > 0)
        return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
    return XPending(display) > 0;
}

} // namespace

Player::Player(const XvfbServer &server, const X11Window &window)
    : environment_(server.ClientEnvironment()), window_(window.Id()),
      display_(XOpenDisplay(server.DisplayName().c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + server.DisplayName());
    // The game answers a ping by sending it back to the root window, for the
    // clients that watch the root window's own structure (Qt's choice) or
    // redirect its children (a window manager).
    XSelectInput(display_, DefaultRootWindow(display_), StructureNotifyMask);
    input_ = std::make_unique<XTestInput>(display_);
}

Player::~Player()
{
    input_.reset();
    XCloseDisplay(display_);
}

void Player::Click(int x, int y)
{
    input_->Click(window_, x, y);
    CatchUp();
}

void Player::Press(int x, int y, unsigned button, int count)
{
    input_->MoveTo(window_, x, y);
    for (int i = 0; i < count; ++i) {
        input_->Button(button, true);
        input_->Button(button, false);
    }
    LetPointerGo();
    CatchUp();
}

void Player::Drag(int fromX, int fromY, int toX, int toY)
{
    // A program starts a drag once the pointer has moved some pixels with the
    // button down, and follows it by the moves it sees.
    constexpr int Steps = 8;
    input_->MoveTo(window_, fromX, fromY);
    input_->Button(1, true);
    for (int step = 1; step <= Steps; ++step)
        input_->MoveTo(window_, fromX + (toX - fromX) * step / Steps,
                       fromY + (toY - fromY) * step / Steps);
    input_->Button(1, false);
    LetPointerGo();
    CatchUp();
}

void Player::LetPointerGo()
{
    // Long enough for a window manager to pass a click on; a menu that the
    // click opened holds the pointer until it closes.
    input_->PointerFree(std::chrono::milliseconds(300));
}

void Player::CloseMenus()
{
    // A menu of a menu closes with an Escape of its own.
    constexpr int DeepestMenu = 4;
    for (int menus = 0; menus < DeepestMenu && !input_->PointerFree(std::chrono::milliseconds(0));
         ++menus)
        Keys("Escape");
}

void Player::Keys(const std::string &keys)
{
    input_->Keys(keys);
    CatchUp();
}

void Player::Hold(const std::string &key)
{
    input_->Hold(key);
    CatchUp();
}

void Player::Release(const std::string &key)
{
    input_->Release(key);
    CatchUp();
}

void Player::Type(const std::string &text)
{
    input_->Type(text);
    CatchUp();
}

void Player::Paste(const std::string &text)
{
    if (!Offer(text))
        throw std::runtime_error("another program took the clipboard before the paste");
    Keys("ctrl+v");
    // The game may ask for the text only after the ping's answer; the next
    // offer would end xclip before it answered, and lose the paste. xclip
    // has answered one request already, the read that showed it owned the
    // clipboard; the game's is the next.
    if (!PollUntil([&] { return RequestsServed() >= 2; }, AnswerTimeout))
        throw std::runtime_error("the game did not ask for the pasted text: " +
                                 clipboardOwner_->Errors());
}

int Player::RequestsServed() const
{
    // xclip -quiet says "Waiting for selection request number N" before it
    // waits for the Nth.
    const std::string said = clipboardOwner_->Errors();
    const std::string waiting = "Waiting for selection request number ";
    const std::size_t at = said.rfind(waiting);
    return at == std::string::npos ? 0 : std::stoi(said.substr(at + waiting.size())) - 1;
}

void Player::CatchUp()
{
    // Qt answers a ping as it reads it, and hands the input read before it
    // to the widgets only after it has read all that is waiting; a second
    // ping, sent once the first is answered, usually comes after that.
    Ping();
    Ping();
}

void Player::Ping()
{
    const Atom protocols = Intern(display_, "WM_PROTOCOLS");
    const Atom ping = Intern(display_, "_NET_WM_PING");
    const long id = ++lastPing_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = id;
    event.xclient.data.l[2] = static_cast<long>(window_);
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XFlush(display_);

    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    while (EventComes(display_, deadline)) {
        XNextEvent(display_, &event);
        if (event.type == ClientMessage && event.xclient.message_type == protocols &&
            event.xclient.data.l[0] == static_cast<long>(ping) && event.xclient.data.l[1] == id)
            return;
    }
    throw std::runtime_error("the game did not answer a ping within " +
                             std::to_string(AnswerTimeout.count()) + " s");
}

bool Player::Offer(const std::string &text, const std::string &selection)
{
    char path[] = "/tmp/morobin-clipboard-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        throw std::runtime_error("cannot make a file for the clipboard");
    close(fd);
    std::ofstream(path, std::ios::binary) << text;
    // xclip owns the clipboard in the foreground until another program
    // takes it, and then ends; the test ends it at the latest.
    clipboardOwner_.reset();
    clipboardOwner_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"xclip", "-quiet", "-selection", selection, "-t", "UTF8_STRING",
                                 "-i", path},
        environment_);
    std::optional<std::string> ending;
    const bool offered = PollUntil(
        [&] {
            ending = clipboardOwner_->WaitForExit(std::chrono::milliseconds(0));
            return ending || ReadClipboard(selection) == text;
        },
        AnswerTimeout);
    std::remove(path);
    // xclip ends once another program takes the selection, as the game
    // takes the primary one whenever the player selects a text.
    if (ending == "exit status 0")
        return false;
    if (!offered || ending)
        throw std::runtime_error("xclip did not take the " + selection + ": " +
                                 ending.value_or("it still runs") + ", " +
                                 clipboardOwner_->Errors());
    return true;
}

std::optional<std::string> Player::ReadClipboard(const std::string &selection) const
{
    ToolRun run = RunTool({"xclip", "-o", "-selection", selection, "-t", "UTF8_STRING"},
                          environment_, AnswerTimeout);
    // xclip fails so when nobody owns the clipboard or the owner has no text.
    if (!run.Succeeded() && run.errors.find("not available") != std::string::npos)
        return std::nullopt;
    if (!run.Succeeded())
        throw std::runtime_error(run.Failure());
    return std::move(run.output);
}

std::string Player::CopyAll(int x, int y)
{
    // The clipboard first holds a text that no control does: a control with
    // nothing to copy leaves it there.
    const std::string marker = "\x01nothing copied\x01";
    if (!Offer(marker))
        throw std::runtime_error("another program took the clipboard before the copy");
    Click(x, y);
    Keys("ctrl+a ctrl+c");
    const std::optional<std::string> copied = ReadClipboard();
    if (!copied)
        throw std::runtime_error("the clipboard holds no text after a copy");
    return *copied == marker ? std::string() : *copied;
}

int Player::OtherWindows() const
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return 0;
    const std::unique_ptr<Window, int (*)(void *)> owned(children, XFree);
    int others = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (children[i] != window_ && XGetWindowAttributes(display_, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            ++others;
    }
    return others;
}
