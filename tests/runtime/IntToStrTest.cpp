/*
 * Checks that IntToStr writes plain decimal digits, with a minus sign for negative values and no
 * separators, out to both ends of the 32-bit range.
 */
#include "runtime/IntToStr.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using NamedCases::PrintTo;

struct Rendering {
    const char *name;
    std::int32_t value;
    const char *text;
};

class IntToStrRenders : public testing::TestWithParam<Rendering> {};

TEST_P(IntToStrRenders, PlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().text);
}

// The smallest value has no positive counterpart in 32 bits, so a conversion that negated first
// would overflow on it.
INSTANTIATE_TEST_SUITE_P(
    Values, IntToStrRenders,
    testing::Values(Rendering{"Zero", 0, "0"}, Rendering{"OneDigit", 7, "7"},
                    Rendering{"FiveDigits", 10000, "10000"}, Rendering{"Negative", -5300, "-5300"},
                    Rendering{"Largest", std::numeric_limits<std::int32_t>::max(), "2147483647"},
                    Rendering{"Smallest", std::numeric_limits<std::int32_t>::min(), "-2147483648"}),
    NamedCases::CaseName);

} // namespace
