/*
 * Checks that the bounded text from BoundForStrToInt leads StrToInt to the same outcome as the
 * whole text, be it a value or a refusal's message. Outcome turns either result into one string,
 * so a single comparison covers both. Named cases also hold the bounded text to MaxBoundedBytes,
 * and a loop over generated texts compares outcomes alone.
 */
#include "runtime/BoundForStrToInt.h"
#include "runtime/Exception.h"
#include "runtime/StrToInt.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

using NamedCases::PrintTo;

// What StrToInt makes of a text: its value, or its message.
std::string Outcome(std::string_view text)
{
    // The two prefixes keep a value from ever comparing equal to a message. An exception of
    // another type is not caught here and fails the test.
    try {
        return "value " + std::to_string(StrToInt(text));
    } catch (const Exception &refusal) {
        return "refused: " + std::string(refusal.Message());
    }
}

// Counts pieces, not bytes: "가" takes three bytes in UTF-8, so a hundred of them make 300.
std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct BoundCase {
    const char *name;
    std::string text;
};

class BoundForStrToIntCase : public testing::TestWithParam<BoundCase> {};

TEST_P(BoundForStrToIntCase, IsTakenAsTheWholeTextAndIsShort)
{
    const std::string &text = GetParam().text;
    const std::string bounded = BoundForStrToInt(text);
    EXPECT_EQ(Outcome(bounded), Outcome(text));
    EXPECT_LE(bounded.size(), MaxBoundedBytes);
}

// 10 << 20 is 10,485,760 digits.
const std::string TenMebibytes(10 << 20, '9');

// The nines stand on both sides of the 32 characters that a refusal quotes. After the megabyte of
// zeros, 21474836470 is the largest value with one more digit: a bound that dropped the last digit
// would turn a refusal into 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoundForStrToIntCase,
    testing::Values(BoundCase{"Empty", ""}, BoundCase{"Price", "10000"}, BoundCase{"Minus", "-"},
                    BoundCase{"Letters", "abc"}, BoundCase{"Largest", "2147483647"},
                    BoundCase{"OnePastLargest", "2147483648"}, BoundCase{"Smallest", "-2147483648"},
                    BoundCase{"ThirtyTwoNines", std::string(32, '9')},
                    BoundCase{"ThirtyThreeNines", std::string(33, '9')},
                    BoundCase{"TenMebibytesOfNines", TenMebibytes},
                    BoundCase{"TenMebibytesOfNinesThenALetter", TenMebibytes + "x"},
                    BoundCase{"MegabyteOfZerosThenAPrice",
                              std::string(1 << 20, '0').append("7000")},
                    BoundCase{"SignedMegabyteOfZerosThenAPrice",
                              std::string("-").append(1 << 20, '0').append("5300")},
                    BoundCase{"MegabyteOfZeros", std::string(1 << 20, '0')},
                    BoundCase{"MegabyteOfZerosThenTooManyDigits",
                              std::string(1 << 20, '0').append("21474836470")},
                    BoundCase{"MegabyteOfZerosThenALetter", std::string(1 << 20, '0').append("1x")},
                    BoundCase{"FewZerosThenLongDigits", std::string("000").append(50, '1')},
                    BoundCase{"HangulLongerThanTheMessageQuotes", Repeated("가", 100)},
                    BoundCase{"EmojiLongerThanTheMessageQuotes", Repeated("💰", 100)},
                    BoundCase{"ZerosThenHangul", std::string(45, '0') + Repeated("가", 45)},
                    BoundCase{"IsolatesLongerThanTheMessageQuotes", Repeated("\u2067a", 60)}),
    NamedCases::CaseName);

// Texts made of the characters that StrToInt tells apart, with runs of
// zeros long and short, around the lengths where the message cuts.
TEST(BoundForStrToInt, IsTakenAsTheWholeTextForManyTexts)
{
    const std::string_view pieces[] = {"0", "0", "1", "9", "-", "+", "x", "가", "💰", "\u2069"};
    // The fixed seed, and plain remainders in place of a library distribution, give the same texts
    // on every run.
    std::mt19937 random(20261218);
    for (int trial = 0; trial < 5000; ++trial) {
        std::string text;
        // Half the texts start with a sign, and a third of all then get up to 99 zeros before the
        // mixed pieces.
        if (random() % 2 == 0)
            text += random() % 2 == 0 ? "-" : "+";
        text += std::string(random() % 3 == 0 ? random() % 100 : 0, '0');
        const std::size_t length = random() % 90;
        for (std::size_t i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        // Stops at the first text that differs and prints it.
        ASSERT_EQ(Outcome(BoundForStrToInt(text)), Outcome(text)) << "for '" << text << "'";
    }
}

} // namespace
