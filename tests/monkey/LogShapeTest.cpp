// The monkey's check of the log finds each way a log can be malformed, at
// its line, and passes the logs the game writes.

#include "LogShape.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using NamedCases::PrintTo;

const std::string Start = "               대화창\n나:가게 오픈합니다!\n \n";
// One whole visit of five lines: request, price, decision, closing remark and separator. Its price
// is negative and the refusal's is zero, and the cases need both to pass.
const std::string Sale = "손님:저기요, 뽑기를 사고 싶은데...\n나:아, 그거요? -1000원입니다.\n"
                         "손님:살게요!\n나:다른 손님은 언제 올까...\n \n";
const std::string Refusal =
    "손님:저기요, 리락쿠마문구세트를 사고 싶은데...\n"
    "나:아, 그거요? 0원입니다.\n손님:안 사요\n나:다른 손님은 언제 올까...\n \n";

struct LogCase {
    const char *name;
    std::string text;
    // The fault's start, as the check words it; none for a well-formed log.
    std::optional<std::string> fault;
    int visits = 0;
    int remarks = 0;
};

class LogShapeTest : public testing::TestWithParam<LogCase> {};

TEST_P(LogShapeTest, FindsTheFirstFault)
{
    const LogShape shape = ShapeOfLog(GetParam().text);
    if (!GetParam().fault) {
        // The streamed text is evaluated only when the check fails, which is just when there is a
        // fault to dereference.
        EXPECT_FALSE(shape.fault) << *shape.fault;
        EXPECT_EQ(shape.visits, GetParam().visits);
        EXPECT_EQ(shape.remarks, GetParam().remarks);
        return;
    }
    // Ends the test when no fault came, so the next line never dereferences an empty optional.
    // That line compares only the start, so a case need not repeat the whole message.
    ASSERT_TRUE(shape.fault);
    EXPECT_TRUE(shape.fault->starts_with(*GetParam().fault)) << *shape.fault;
}

INSTANTIATE_TEST_SUITE_P(
    Logs, LogShapeTest,
    testing::Values(
        LogCase{"AtStart", Start, std::nullopt, 0, 0},
        LogCase{"VisitsAndRemarks", Start + Sale + "나:안녕 \u202E😀\n \n" + Refusal + "나:\n \n",
                std::nullopt, 2, 2},
        LogCase{"StartingLineLost", "나:가게 오픈합니다!\n \n",
                "line 1: expected the starting line"},
        LogCase{"VisitCutShort", Start + Sale.substr(0, Sale.find("나:다른")),
                "line 7: expected the closing remark, found the log's end"},
        LogCase{"DecisionOutOfOrder",
                Start +
                    "손님:저기요, 책를 사고 싶은데...\n손님:살게요!\n나:아, 그거요? 1원입니다.\n",
                "line 5: expected the price quoted"},
        LogCase{"PriceNotAsTheGameWritesIt",
                Start + "손님:저기요, 책를 사고 싶은데...\n나:아, 그거요? 007원입니다.\n",
                "line 5: expected the price quoted"},
        LogCase{"ItemNotOnSale", Start + "손님:저기요, 연필를 사고 싶은데...\n",
                "line 4: expected a customer's request"},
        LogCase{"RemarkOverTwoLines", Start + "나:첫 줄\n둘째 줄\n \n",
                "line 5: expected the separator after a remark"},
        LogCase{"LineSeparatorInARemark", Start + "나:첫 줄\u2028둘째 줄\n \n",
                "line 4: expected one line"},
        LogCase{"LineNobodyAppends", Start + "누구:안녕\n \n",
                "line 4: expected a visit or a remark"},
        LogCase{"UnendedLastLine", Start + "나:", "the log does not end with a line break"}),
    NamedCases::CaseName);

} // namespace
