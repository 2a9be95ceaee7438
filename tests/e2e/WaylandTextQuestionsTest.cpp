// Every text of the window questioned over AT-SPI on Wayland (Weston with
// Qt's wayland platform), as on X11: with the price field retyped, each question is answered with a
// slice of the text, and the game goes on afterwards.

#include "AccessibleGame.h"
#include "GameOnWeston.h"
#include "SpokenGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AccessibleGame;

using WaylandTextQuestionsTest = GameOnWeston;

TEST_F(WaylandTextQuestionsTest, EveryTextAnswersEveryQuestionAndTheGameGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(TypeOver("7000"));
    const auto logLength = [&] {
        const std::optional<Accessible> log =
            FindAccessible(ReadAccessibleTree(*bus_, game_->Pid()), "text", "대화창");
        return log ? log->text.size() : 0;
    };

    const std::vector<TextAnswer> answers = AskEveryText(*bus_, game_->Pid());
    ASSERT_FALSE(answers.empty()) << "no text was questioned";
    for (const TextAnswer &answer : answers) {
        ASSERT_FALSE(answer.error) << answer.question << " got no answer: " << *answer.error;
        EXPECT_TRUE(answer.slice) << answer.question << " is not a slice of the text";
    }

    const std::size_t before = logLength();
    EXPECT_TRUE(PollUntil([&] { return logLength() > before; }, SpokenGame::VisitTimeout))
        << "no customer came after the questions";
}

} // namespace
