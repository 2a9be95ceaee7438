/*
 * Fetches window properties through Xlib and turns them into standard strings and vectors. Both
 * public functions go through Read, which owns Xlib's buffer, and accept its result only when the
 * item format is the one they can interpret.
 */
#include "WindowProperty.h"

#include <X11/Xlib.h>

#include <memory>

namespace {

struct Property {
    int format = 0;
    unsigned long items = 0;
    std::unique_ptr<unsigned char, int (*)(void *)> data{nullptr, XFree};
};

// Reads from the start of the property. The length counts 32-bit units whatever the format, so it
// caps the result at four times as many bytes of text or at that many numbers.
Property Read(Display *display, Window window, const char *name, const char *type, long length)
{
    Atom actualType = 0;
    unsigned long bytesAfter = 0;
    unsigned char *data = nullptr;
    Property property;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, length, False,
                           XInternAtom(display, type, False), &actualType, &property.format,
                           &property.items, &bytesAfter, &data);
    property.data.reset(data);
    // Format 0 matches neither caller's check, so a failed call and an absent property both come
    // out as no value.
    if (status != Success || !data)
        property.format = 0;
    return property;
}

} // namespace

std::optional<std::string> ReadTextProperty(Display *display, unsigned long window,
                                            const char *name, const char *type)
{
    // Lengths are in 32-bit units: 4 KiB of text.
    const Property property = Read(display, window, name, type, 1024);
    if (property.format != 8)
        return std::nullopt;
    return std::string(reinterpret_cast<const char *>(property.data.get()), property.items);
}

std::vector<long> ReadNumberProperty(Display *display, unsigned long window, const char *name,
                                     const char *type, long count)
{
    const Property property = Read(display, window, name, type, count);
    if (property.format != 32)
        return {};
    // Xlib hands 32-bit items over as longs.
    const auto *items = reinterpret_cast<const long *>(property.data.get());
    // There may be fewer items than were asked for, so callers check the size.
    return std::vector<long>(items, items + property.items);
}
