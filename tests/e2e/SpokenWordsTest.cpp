// The matching of Orca's utterances against the words a player hears, as
// Orca 43, 48 and 51 cut and stop them: the words are all there, in their
// order, in one utterance or in several in a row, and nothing else is.

#include "OrcaScreenReader.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

struct WordsCase {
    const char *name;
    std::vector<std::string> said;
    std::string words;
    // The index after the words' last utterance, when they were said.
    std::optional<std::size_t> end;
};

class SaidWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(SaidWordsTest, FindsTheWordsHoweverOrcaCutThem)
{
    const WordsCase &words = GetParam();
    EXPECT_EQ(SaidWords(words.said, words.words), words.end);
}

INSTANTIATE_TEST_SUITE_P(
    Utterances, SaidWordsTest,
    testing::Values(
        // Orca 43 and 48: the value and its state in one sentence.
        WordsCase{
            "OneUtteranceWithItsStop", {"책 가격 text.", "10000 selected."}, "10000 selected", 2},
        // Orca 51: no stop, and the state in an utterance of its own.
        WordsCase{
            "TwoInARowWithoutStops", {"책 가격 text", "10000", "selected"}, "10000 selected", 3},
        WordsCase{"TwoInARowEachWithItsStop", {"10000.", "selected."}, "10000 selected", 2},
        WordsCase{"WordsThatEndWithAStopOfTheirOwn",
                  {"notification 모로빈.", "'abc'은(는) 아닙니다."},
                  "notification 모로빈 'abc'은(는) 아닙니다.",
                  2},
        WordsCase{
            "TheFirstTimeTheyWereSaid", {"7000", "selected", "7000 selected."}, "7000 selected", 2},
        WordsCase{"AnotherValue", {"10000", "selected"}, "1000 selected", std::nullopt},
        WordsCase{"ACutInsideAWord", {"1000", "0 selected"}, "10000 selected", std::nullopt},
        WordsCase{"SomethingSaidBetweenThem",
                  {"10000", "tab", "selected"},
                  "10000 selected",
                  std::nullopt},
        WordsCase{"TheOtherOrder", {"selected", "10000"}, "10000 selected", std::nullopt},
        WordsCase{"AWordMissing", {"10000"}, "10000 selected", std::nullopt},
        WordsCase{"MoreThanTheWords", {"10000 selected and more"}, "10000 selected", std::nullopt},
        WordsCase{"TwoStops", {"10000 selected.."}, "10000 selected", std::nullopt},
        WordsCase{"NothingSaid", {}, "10000 selected", std::nullopt}),
    NamedCases::CaseName);

TEST(SaidWordsFrom, LooksFromTheIndexOn)
{
    const std::vector<std::string> said = {"말하기 button.", "tab", "말하기", "button"};
    EXPECT_EQ(SaidWords(said, "말하기 button", 1), 4u);
    EXPECT_EQ(SaidWords(said, "말하기 button", 4), std::nullopt);
}

TEST(SaysWords, TakesTheWordsWithOrWithoutOneFullStop)
{
    EXPECT_TRUE(SaysWords("말하기 button", "말하기 button"));
    EXPECT_TRUE(SaysWords("말하기 button.", "말하기 button"));
    EXPECT_TRUE(SaysWords("아닙니다.", "아닙니다."));
    EXPECT_FALSE(SaysWords("말하기 button..", "말하기 button"));
    EXPECT_FALSE(SaysWords("말하기 button!", "말하기 button"));
    EXPECT_FALSE(SaysWords("말하기", "말하기 button"));
}

} // namespace
