// Every text of the window as a screen reader questions it over AT-SPI:
// the piece at, before and after the start, the middle and the end of each
// text, by character, word, sentence and line. Each question is answered,
// with a slice of the text, and the game goes on afterwards. The language
// the game tells the bus is Korean.

#include "AccessibleGame.h"
#include "AccessibleGameOnXvfb.h"
#include "AccessiblePlaces.h"
#include "Environment.h"
#include "Player.h"
#include "RunTool.h"
#include "SpokenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

    // Where the screen shows the first character of each line of the memo
    // with the name: its top, a line a block of its text.
    std::vector<int> LineTops(const std::string &memo)
    {
        const std::vector<AccessiblePlace> places = ParsePlaces(
            RunTool({MOROBIN_ACCESSIBLE_EXTENTS, std::to_string(Game().Pid()), "screen"},
                    WithVariables(Server().ClientEnvironment(), bus_->PlayerVariables()), Timeout)
                .output);
        const auto text = std::find_if(places.begin(), places.end(), [&](const auto &place) {
            return place.role == "text" && place.name == memo;
        });
        std::vector<int> tops;
        bool lineStart = true;
        for (auto character = text == places.end() ? text : text + 1;
             character != places.end() && character->role == "character"; ++character) {
            if (lineStart)
                tops.push_back(character->y);
            lineStart = character->name == "\\n";
        }
        return tops;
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

// Flat review reads a window line by line as the screen shows it, from the
// characters' places: each line of the log and of the credits lies below
// the one before.
TEST_F(TextQuestionsTest, TheLogAndTheCreditsPlaceEachLineBelowTheOneBefore)
{
    for (const std::string memo : {"대화창", "사진출처"}) {
        std::vector<int> tops;
        const auto below = [&] {
            return tops.size() >= 3 && std::adjacent_find(tops.begin(), tops.end(),
                                                          std::greater_equal<int>()) == tops.end();
        };
        // A customer who comes meanwhile may scroll the log between two
        // answers; the next reading is whole.
        PollUntil(
            [&] {
                tops = LineTops(memo);
                return below();
            },
            Timeout);
        std::string shown;
        for (const int top : tops)
            shown += " " + std::to_string(top);
        EXPECT_TRUE(below()) << memo << " places its lines at" << shown;
    }
}

TEST_F(TextQuestionsTest, TellsTheBusItsTextsAreKorean)
{
    EXPECT_EQ(LocaleOf(*bus_, Game().Pid()), "ko_KR");
}

} // namespace
