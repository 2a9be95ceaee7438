// Every text of the window as a screen reader questions it over AT-SPI:
// the piece at, before and after the start, the middle and the end of each
// text, by character, word, sentence and line. Each question is answered,
// with a slice of the text, and the game goes on afterwards. The language
// the game tells the bus is Korean.

#include "AccessibleGame.h"
#include "AccessibleGameOnXvfb.h"
#include "Player.h"
#include "SpokenGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AccessibleGame;

class TextQuestionsTest : public AccessibleGameOnXvfb {
protected:
    std::size_t LogLength()
    {
        const std::optional<Accessible> log =
            FindAccessible(ReadAccessibleTree(*bus_, Game().Pid()), "text", "대화창");
        return log ? log->text.size() : 0;
    }
};

TEST_F(TextQuestionsTest, EveryTextAnswersEveryQuestionAndTheGameGoesOn)
{
    // The speech field holds two words, and the log a customer's visit.
    FocusAccessible(*bus_, Game().Pid(), "할 말");
    player_->Type("안녕 손님");
    const auto ready = [](const std::vector<Accessible> &now) {
        const std::optional<Accessible> speech = FindAccessible(now, "text", "할 말");
        const std::optional<Accessible> log = FindAccessible(now, "text", "대화창");
        return speech && speech->text == "안녕 손님" && log &&
               log->text.find(SpokenGame::Request) != std::string::npos;
    };
    ASSERT_TRUE(PollUntil([&] { return ready(ReadAccessibleTree(*bus_, Game().Pid())); },
                          SpokenGame::VisitTimeout))
        << "the speech field or the log was not ready";

    const std::vector<TextAnswer> answers = AskEveryText(*bus_, Game().Pid());
    ASSERT_FALSE(answers.empty()) << "no text was questioned";
    std::size_t fields = 0;
    for (const TextAnswer &answer : answers) {
        ASSERT_FALSE(answer.error) << answer.question << " got no answer: " << *answer.error;
        EXPECT_TRUE(answer.slice) << answer.question << " is not a slice of the text";
        if (answer.question.starts_with(PriceField + " "))
            ++fields;
    }
    EXPECT_GT(fields, 0u) << "the price field was not questioned";

    const std::size_t before = LogLength();
    EXPECT_TRUE(PollUntil([&] { return LogLength() > before; }, SpokenGame::VisitTimeout))
        << "no customer came after the questions";
}

TEST_F(TextQuestionsTest, TellsTheBusItsTextsAreKorean)
{
    EXPECT_EQ(LocaleOf(*bus_, Game().Pid()), "ko_KR");
}

} // namespace
