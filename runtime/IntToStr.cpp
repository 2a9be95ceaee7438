/*
 * Formats into an 11-byte stack array (9 + 2), exactly the length of "-2147483648", without a
 * terminator.
 */
#include "runtime/IntToStr.h"

#include <charconv>
#include <limits>

std::string IntToStr(std::int32_t value)
{
    char digits[std::numeric_limits<std::int32_t>::digits10 + 2];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return std::string(digits, result.ptr);
}
