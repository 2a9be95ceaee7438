// Presses keys in the KWin of WAYLAND_DISPLAY through its fake-input
// protocol (org_kde_kwin_fake_input, which KWin offers to any client when
// started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1), as a keyboard of that
// desktop would. Reads lines from the descriptor given as its argument until
// it closes: key names as Xlib names them, modifiers joined with "+",
// combinations apart by blanks ("ctrl+a", "Tab", "7").

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The protocol's requests, in the order of KDE's fake-input.xml (version 4);
// its code is not generated here, as only two requests are used:
// authenticate (0) and keyboard_key (10).
const wl_interface *noTypes[3] = {nullptr, nullptr, nullptr};
const wl_message fakeInputRequests[] = {
    {"authenticate", "ss", noTypes},  {"pointer_motion", "ff", noTypes},
    {"button", "uu", noTypes},        {"axis", "uf", noTypes},
    {"touch_down", "2uff", noTypes},  {"touch_motion", "2uff", noTypes},
    {"touch_up", "2u", noTypes},      {"touch_cancel", "2", noTypes},
    {"touch_frame", "2", noTypes},    {"pointer_motion_absolute", "3ff", noTypes},
    {"keyboard_key", "4uu", noTypes},
};
const wl_interface fakeInputInterface = {"org_kde_kwin_fake_input", 4, 11,
                                         fakeInputRequests,         0, nullptr};
constexpr std::uint32_t Authenticate = 0;
constexpr std::uint32_t KeyboardKey = 10;

// The Linux key codes of the keys the tests press, on a US keyboard.
const std::map<std::string, std::uint32_t> keyCodes = {
    {"ctrl", KEY_LEFTCTRL}, {"shift", KEY_LEFTSHIFT},
    {"alt", KEY_LEFTALT},   {"Tab", KEY_TAB},
    {"Return", KEY_ENTER},  {"KP_Enter", KEY_KPENTER},
    {"Escape", KEY_ESC},    {"BackSpace", KEY_BACKSPACE},
    {"End", KEY_END},       {"Home", KEY_HOME},
    {"space", KEY_SPACE},   {"0", KEY_0},
    {"1", KEY_1},           {"2", KEY_2},
    {"3", KEY_3},           {"4", KEY_4},
    {"5", KEY_5},           {"6", KEY_6},
    {"7", KEY_7},           {"8", KEY_8},
    {"9", KEY_9},           {"a", KEY_A},
    {"b", KEY_B},           {"c", KEY_C},
    {"d", KEY_D},           {"e", KEY_E},
    {"f", KEY_F},           {"g", KEY_G},
    {"h", KEY_H},           {"i", KEY_I},
    {"j", KEY_J},           {"k", KEY_K},
    {"l", KEY_L},           {"m", KEY_M},
    {"n", KEY_N},           {"o", KEY_O},
    {"p", KEY_P},           {"q", KEY_Q},
    {"r", KEY_R},           {"s", KEY_S},
    {"t", KEY_T},           {"u", KEY_U},
    {"v", KEY_V},           {"w", KEY_W},
    {"x", KEY_X},           {"y", KEY_Y},
    {"z", KEY_Z},
};

wl_proxy *fakeInput = nullptr;

void Global(void *, wl_registry *registry, std::uint32_t name, const char *interface,
            std::uint32_t version)
{
    if (std::strcmp(interface, fakeInputInterface.name) == 0 && version >= 4)
        fakeInput =
            static_cast<wl_proxy *>(wl_registry_bind(registry, name, &fakeInputInterface, 4));
}

void GlobalRemoved(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {Global, GlobalRemoved};

void Key(std::uint32_t code, bool pressed)
{
    wl_proxy_marshal(fakeInput, KeyboardKey, code, pressed ? 1U : 0U);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: kwin-fake-keyboard DESCRIPTOR\n", stderr);
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("kwin-fake-keyboard: no Wayland display\n", stderr);
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    // KWin announces its globals as it gets to them, a little after it opens
    // its socket.
    for (int tries = 0; fakeInput == nullptr && tries < 600; ++tries) {
        if (wl_display_roundtrip(display) < 0)
            break;
        if (fakeInput == nullptr)
            usleep(100000);
    }
    if (fakeInput == nullptr) {
        std::fputs("kwin-fake-keyboard: the compositor offers no fake input\n", stderr);
        return 1;
    }
    wl_proxy_marshal(fakeInput, Authenticate, "morobin tests", "the tests' keyboard");

    FILE *lines = fdopen(std::stoi(argv[1]), "r");
    if (lines == nullptr)
        return 1;
    char *line = nullptr;
    std::size_t capacity = 0;
    while (getline(&line, &capacity, lines) >= 0) {
        std::istringstream chords(line);
        for (std::string chord; chords >> chord;) {
            std::vector<std::uint32_t> codes;
            std::istringstream names(chord);
            for (std::string name; std::getline(names, name, '+');) {
                const auto found = keyCodes.find(name);
                if (found == keyCodes.end()) {
                    std::fprintf(stderr, "kwin-fake-keyboard: no key named '%s'\n", name.c_str());
                    return 1;
                }
                codes.push_back(found->second);
            }
            for (const std::uint32_t code : codes)
                Key(code, true);
            for (auto code = codes.rbegin(); code != codes.rend(); ++code)
                Key(*code, false);
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
    }
    wl_display_disconnect(display);
    return 0;
}
