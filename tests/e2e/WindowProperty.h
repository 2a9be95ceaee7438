#pragma once

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

// A property of a window, of the type given by its atom's name, read whole
// as text (8-bit items); nothing where the window lacks it.
std::optional<std::string> ReadTextProperty(_XDisplay *display, unsigned long window,
                                            const char *name, const char *type);

// A property of 32-bit items of that type, such as CARDINAL or WINDOW, at
// most count of them; none where the window lacks it.
std::vector<long> ReadNumberProperty(_XDisplay *display, unsigned long window, const char *name,
                                     const char *type, long count);
