#pragma once

#include <cstdint>
#include <string>

// Decimal text of a value: a minus sign when negative, then the digits, with
// no leading zeros, no group separators and no plus sign.
std::string IntToStr(std::int32_t value);
