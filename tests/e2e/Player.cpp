#include "Player.h"

#include "PollUntil.h"

#include <X11/Xlib.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

// A tool that does not answer within this is taken as a game that hangs:
// it is the game that serves the clipboard while xclip reads it.
constexpr int ToolTimeoutSeconds = 20;
constexpr std::chrono::seconds ClipboardTimeout(10);
// How long a copy may take to reach the clipboard before the control is
// taken to have been empty.
constexpr std::chrono::milliseconds EmptyCopyWait(2000);
// xdotool remaps a spare key for every character the keyboard lacks; Qt
// needs a moment to learn each new mapping before the key comes.
constexpr int KeyDelayMs = 100;

std::string Quoted(const std::string &text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

Player::Player(const XvfbServer &server, const X11Window &window)
    : displayName_(server.DisplayName()), environment_(server.ClientEnvironment()),
      window_(window.Id()), display_(XOpenDisplay(displayName_.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to X display " + displayName_);
}

Player::~Player()
{
    XCloseDisplay(display_);
}

std::string Player::Run(const std::string &tool, const std::string &arguments) const
{
    // xdotool types text outside ASCII only under a UTF-8 locale.
    const std::string command = "DISPLAY=" + displayName_ + " LC_ALL=C.UTF-8 timeout " +
                                std::to_string(ToolTimeoutSeconds) + " " + tool + " " + arguments +
                                " 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + tool);
    std::string output;
    std::array<char, 65536> buffer;
    size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), got);
    return output;
}

void Player::Click(int x, int y) const
{
    Run("xdotool", "mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " +
                       std::to_string(y) + " click 1");
}

void Player::Keys(const std::string &keys) const
{
    Run("xdotool", "key --clearmodifiers " + keys);
}

void Player::Type(const std::string &text) const
{
    Run("xdotool", "type --delay " + std::to_string(KeyDelayMs) + " -- " + Quoted(text));
}

void Player::Paste(const std::string &text)
{
    Offer(text);
    Keys("ctrl+v");
}

void Player::Offer(const std::string &text)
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
        std::vector<std::string>{"xclip", "-quiet", "-selection", "clipboard", "-t", "UTF8_STRING",
                                 "-i", path},
        environment_);
    const bool offered = PollUntil([&] { return ReadClipboard() == text; }, ClipboardTimeout);
    std::remove(path);
    if (!offered)
        throw std::runtime_error("xclip did not take the clipboard");
}

std::string Player::ReadClipboard() const
{
    return Run("xclip", "-o -selection clipboard -t UTF8_STRING");
}

std::string Player::CopyAll(int x, int y)
{
    // The clipboard first holds a text that no control does, so the copy
    // is seen to have landed; a control with nothing to copy leaves it.
    const std::string marker = "\x01nothing copied\x01";
    Offer(marker);
    Click(x, y);
    Keys("ctrl+a ctrl+c");
    std::string copied = marker;
    PollUntil(
        [&] {
            copied = ReadClipboard();
            return copied != marker;
        },
        EmptyCopyWait);
    return copied == marker ? std::string() : copied;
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
