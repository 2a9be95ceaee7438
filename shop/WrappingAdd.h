#pragma once

#include <cstdint>

// Two's-complement addition that wraps modulo 2^32 instead of overflowing:
// carried out unsigned, where the wrap is defined, and read back as signed.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
