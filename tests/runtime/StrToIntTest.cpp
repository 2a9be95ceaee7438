#include "runtime/StrToInt.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, SignedDecimalDigits)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntAccepts,
    testing::Values(Accepted{"0", 0}, Accepted{"10000", 10000}, Accepted{"-1", -1},
                    Accepted{"+5", 5}, Accepted{"007", 7}, Accepted{"-0", 0}, Accepted{"+0", 0},
                    Accepted{"-007", -7},
                    Accepted{"2147483647", std::numeric_limits<std::int32_t>::max()},
                    Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    Accepted{"0000000000000000000002147483647", 2147483647}));

class StrToIntRefuses : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRefuses, WithAnExceptionNamingTheText)
{
    try {
        StrToInt(GetParam());
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "'" + GetParam() + "'은(는) 올바른 정수가 아닙니다.");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         testing::Values("", "-", "+", "abc", " 5", "5 ", "5 5", "\t5", "5\n",
                                         "--5", "+-5", "-+5", "0x10", "1e3", "5.0", "1,000",
                                         "１２３", "٣", "5\xEF\xBC\x90", std::string("5\0", 2),
                                         "2147483648", "-2147483649", "99999999999999999999",
                                         "12345678901234567890"));

TEST(StrToIntMessage, ShortensALongTextToItsFirst32Characters)
{
    const std::string pasted(1'000'000, '9');
    try {
        StrToInt(pasted);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "'" + std::string(32, '9') + "…'은(는) 올바른 정수가 아닙니다.");
    }
}

TEST(StrToIntMessage, CountsKoreanCharactersNotBytes)
{
    std::string korean;
    for (int i = 0; i < 33; ++i)
        korean += "가";
    std::string first32;
    for (int i = 0; i < 32; ++i)
        first32 += "가";
    try {
        StrToInt(korean);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "'" + first32 + "…'은(는) 올바른 정수가 아닙니다.");
    }
    try {
        StrToInt(first32);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "'" + first32 + "'은(는) 올바른 정수가 아닙니다.");
    }
}

} // namespace
