/*
 * Pins down which texts StrToInt takes, which it refuses, and how the refusal quotes them. Tables
 * of cases cover the values, the refusals, and the directional controls and line breaks inside the
 * quotes; two more tests cover the cut after 32 characters. The expected messages are all built by
 * Refusal, mostly from what Isolate returns.
 */
#include "runtime/StrToInt.h"
#include "runtime/Exception.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using NamedCases::PrintTo;

// The refusal as the player reads it: the text between quotes, as an
// isolate of its own (U+2068 ... U+2069), then the sentence.
std::string Refusal(const std::string &isolatedText)
{
    // Expects the isolating marks to be in the text already, since some cases spell them out
    // themselves.
    return "'" + isolatedText + "'은(는) 올바른 정수가 아닙니다.";
}

std::string Isolate(const std::string &text)
{
    // Adds just the outer pair and balances nothing, so it suits texts that hold no isolates of
    // their own.
    return "\u2068" + text + "\u2069";
}

struct Accepted {
    const char *name;
    std::string text;
    std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, SignedDecimalDigits)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// The case after many zeros shows that the limit lies on the value, not on the number of digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntAccepts,
    testing::Values(Accepted{"Zero", "0", 0}, Accepted{"FiveDigits", "10000", 10000},
                    Accepted{"MinusOne", "-1", -1}, Accepted{"PlusSign", "+5", 5},
                    Accepted{"LeadingZeros", "007", 7}, Accepted{"MinusZero", "-0", 0},
                    Accepted{"PlusZero", "+0", 0}, Accepted{"MinusAndLeadingZeros", "-007", -7},
                    Accepted{"Largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
                    Accepted{"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
                    Accepted{"LargestAfterManyZeros", "0000000000000000000002147483647",
                             2147483647}),
    NamedCases::CaseName);

struct Refused {
    const char *name;
    std::string text;
};

class StrToIntRefuses : public testing::TestWithParam<Refused> {};

TEST_P(StrToIntRefuses, WithAnExceptionNamingTheText)
{
    const std::string &text = GetParam().text;
    try {
        StrToInt(text);
        // Reached only when StrToInt returns; FAIL then leaves the test.
        FAIL() << "accepted '" << text << "'";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), Refusal(Isolate(text)));
    }
}

// Each text is shorter than 32 characters, so the message must quote it whole, tabs and NULs
// included. The NUL case gives its length of 2, because a string made from the pointer alone would
// end at the NUL and hold just "5", which is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntRefuses,
    testing::Values(
        Refused{"Empty", ""}, Refused{"MinusAlone", "-"}, Refused{"PlusAlone", "+"},
        Refused{"Letters", "abc"}, Refused{"BlankBefore", " 5"}, Refused{"BlankAfter", "5 "},
        Refused{"BlankBetween", "5 5"}, Refused{"TabBefore", "\t5"},
        Refused{"TwoMinusSigns", "--5"}, Refused{"PlusThenMinus", "+-5"},
        Refused{"MinusThenPlus", "-+5"}, Refused{"Hexadecimal", "0x10"}, Refused{"Exponent", "1e3"},
        Refused{"DecimalPoint", "5.0"}, Refused{"ThousandsSeparator", "1,000"},
        Refused{"FullWidthDigits", "１２３"}, Refused{"ArabicIndicDigit", "٣"},
        Refused{"FullWidthZeroAfter", "5\xEF\xBC\x90"}, Refused{"NulAfter", std::string("5\0", 2)},
        Refused{"OnePastLargest", "2147483648"}, Refused{"OnePastSmallest", "-2147483649"},
        Refused{"TwentyNines", "99999999999999999999"},
        Refused{"TwentyDigits", "12345678901234567890"}),
    NamedCases::CaseName);

TEST(StrToIntMessage, ShortensALongTextToItsFirst32Characters)
{
    const std::string pasted(1'000'000, '9');
    try {
        StrToInt(pasted);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), Refusal(Isolate(std::string(32, '9') + "…")));
    }
}

TEST(StrToIntMessage, CountsKoreanCharactersNotBytes)
{
    // 33 characters of three bytes each are 99 bytes. A cut after 32 bytes would keep ten
    // characters and split the eleventh.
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
        EXPECT_EQ(e.Message(), Refusal(Isolate(first32 + "…")));
    }
    // Exactly 32 characters is the longest text quoted whole, without an ellipsis.
    try {
        StrToInt(first32);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), Refusal(Isolate(first32)));
    }
}

std::string Repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The quoted text includes the outer isolate, so each case shows every mark the message must hold.
struct IsolatedCase {
    const char *name;
    std::string text;
    // What stands between the quotes of the message.
    std::string quoted;
};

class StrToIntIsolates : public testing::TestWithParam<IsolatedCase> {};

// Whatever directional controls the text holds, each isolate it opens is
// closed, and each close it holds alone is matched, inside the quotes: the
// sentence after them is never part of the player's text.
TEST_P(StrToIntIsolates, ThePlayersTextFromTheSentence)
{
    try {
        StrToInt(GetParam().text);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), Refusal(GetParam().quoted));
    }
}

// Two unclosed isolates need three closes: one each, and one for the outer pair. A lone close gets
// an opening put before it. In the cut case the opening mark counts as one of the 32 characters,
// which leaves 31 nines, and a close replaces the one cut off. A carriage return and a line feed
// become a blank each, so "9\n" forty times is cut to sixteen "9 " pairs.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntIsolates,
    testing::Values(
        IsolatedCase{"RightToLeftLetters", "שלום", "\u2068שלום\u2069"},
        IsolatedCase{"RightToLeftOverride", "\u202E123", "\u2068\u202E123\u2069"},
        IsolatedCase{"ClosedIsolate", "\u2067שלום\u2069", "\u2068\u2067שלום\u2069\u2069"},
        IsolatedCase{"UnclosedIsolates", "\u2066a\u2067b",
                     "\u2068\u2066a\u2067b\u2069\u2069\u2069"},
        IsolatedCase{"CloseWithoutOpening", "\u2069שלום", "\u2068\u2068\u2069שלום\u2069"},
        IsolatedCase{"IsolateCutByTheEllipsis", "\u2067" + std::string(40, '9') + "\u2069",
                     "\u2068\u2067" + std::string(31, '9') + "…\u2069\u2069"},
        // The report quotes the text on one line, as the log shows it.
        IsolatedCase{"LineBreakAfter", "5\n", "\u20685 \u2069"},
        IsolatedCase{"WindowsLineBreak", "1\r\n000", "\u20681  000\u2069"},
        IsolatedCase{"UnicodeSeparators", "1\u20282\u20293", "\u20681 2 3\u2069"},
        IsolatedCase{"FrameMarks", "\uFDD01\uFDD1", "\u2068 1 \u2069"},
        IsolatedCase{"FortyLineBreaks", Repeated("9\n", 40),
                     "\u2068" + Repeated("9 ", 16) + "…\u2069"}),
    NamedCases::CaseName);

} // namespace
