#pragma once

#include <cstdint>
#include <string_view>

// Converts an optional sign ('-' or '+') followed by one or more ASCII decimal
// digits, whose value fits a signed 32-bit integer, to that value. Any other
// text raises an Exception whose message names the text, set apart as a
// directional isolate so that a right-to-left text leaves the sentence as it is.
std::int32_t StrToInt(std::string_view text);
