#include "runtime/IntToStr.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Rendering {
    std::int32_t value;
    const char *text;
};

class IntToStrRenders : public testing::TestWithParam<Rendering> {};

TEST_P(IntToStrRenders, PlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntToStrRenders,
    testing::Values(Rendering{0, "0"}, Rendering{7, "7"}, Rendering{10000, "10000"},
                    Rendering{-5300, "-5300"},
                    Rendering{std::numeric_limits<std::int32_t>::max(), "2147483647"},
                    Rendering{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

} // namespace
