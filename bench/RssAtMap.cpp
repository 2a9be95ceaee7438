// Loaded into a program of Qt's xcb platform with LD_PRELOAD: at the first
// request to map a window, before it goes to the X server, writes the
// program's resident memory then (Rss of /proc/self/smaps_rollup, in kB) to
// the file that MOROBIN_RSS_AT_MAP names. The start-up's instructions are
// counted to the same call.

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

long ResidentKilobytes()
{
    FILE *rollup = std::fopen("/proc/self/smaps_rollup", "r");
    if (rollup == nullptr)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (kilobytes < 0 && std::fgets(line, sizeof line, rollup) != nullptr) {
        if (std::sscanf(line, "Rss: %ld kB", &kilobytes) != 1)
            kilobytes = -1;
    }
    std::fclose(rollup);
    return kilobytes;
}

void WriteResidentMemory()
{
    const char *path = std::getenv("MOROBIN_RSS_AT_MAP");
    if (path == nullptr)
        return;
    // Written whole under another name, then renamed, so that a reader
    // never sees half of it.
    char partial[4096];
    std::snprintf(partial, sizeof partial, "%s.partial", path);
    FILE *out = std::fopen(partial, "w");
    if (out == nullptr)
        return;
    std::fprintf(out, "%ld\n", ResidentKilobytes());
    if (std::fclose(out) == 0)
        std::rename(partial, path);
}

std::atomic_flag written = ATOMIC_FLAG_INIT;

} // namespace

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t *connection, xcb_window_t window)
{
    if (!written.test_and_set())
        WriteResidentMemory();
    using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_window_t);
    static const auto mapWindow = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    return mapWindow(connection, window);
}
