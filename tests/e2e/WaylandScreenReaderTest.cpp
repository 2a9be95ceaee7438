// The game with the screen reader Orca on Wayland (Weston with Qt's wayland
// platform): Orca, which reads the accessibility bus whatever the display,
// speaks a customer's visit and the report, a notice inside the game's
// window, while the price field keeps the keys.

#include "AccessibleGame.h"
#include "GameOnWeston.h"
#include "SpokenGame.h"
#include "SpokenPast.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AccessibleGame;
using namespace SpokenGame;

class WaylandScreenReaderTest : public GameOnWeston {
protected:
    WaylandScreenReaderTest() : GameOnWeston(true) {}

    void TearDown() override
    {
        if (HasFailure() && orca_)
            std::cerr << "Orca said:\n" << orca_->Transcript();
    }
};

TEST_F(WaylandScreenReaderTest, SpeaksAVisitAndTheReportWhileTheFieldKeepsTheKeys)
{
    const std::optional<std::string> visit =
        orca_->WaitToSay(IsVisit, VisitTimeout, orca_->Said().size(), IsUnreadableVisit);
    ASSERT_TRUE(visit) << "no customer's visit was spoken";
    EXPECT_TRUE(BriefVisitIn(*visit)) << "not in a few words: " << *visit;

    TypeOver("abc");
    EXPECT_TRUE(PollUntil([&] { return ReportSpoken(orca_->Said(), "abc"); }, SpeechTimeout))
        << "the report was not spoken";
    input_->Type("d");
    const std::vector<Accessible> tree =
        Tree([](const auto &now) { return FieldHolds(now, "abcd") && ReportQuotes(now, "abcd"); });
    EXPECT_TRUE(FieldHolds(tree, "abcd")) << "keys typed while the report is shown were lost";
    EXPECT_TRUE(Field(tree).value_or(Accessible{}).focused) << "the report took the focus";
}

} // namespace
