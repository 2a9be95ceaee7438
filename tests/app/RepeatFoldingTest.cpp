/*
 * Checks how RepeatFolding passes messages on and replaces repeats with a count. The fixture gives
 * it two callbacks, one that records what is written and one that returns a clock the test moves
 * by hand, so pauses of seconds or minutes take no real time. Fold feeds in the messages in order,
 * flushes, and returns the record. The parameterised cases compare only the texts; the other tests
 * compare kind and category too.
 */
#include "app/RepeatFolding.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// A message as it comes to the handler, at a moment after the first.
struct Coming {
    // Counted from the start of the run, not from the previous message, so a case lists its
    // messages in rising order.
    std::chrono::milliseconds at;
    std::string text;
    QtMsgType type = QtWarningMsg;
    const char *category = "qt.text.font.db";
};

// What the handler passes on: the kind, the category and the text.
struct Written {
    QtMsgType type;
    // An owned copy, since the context's category pointer is valid only during the call.
    std::string category;
    std::string text;
    bool operator==(const Written &) const = default;
};

void PrintTo(const Written &written, std::ostream *out)
{
    *out << written.type << ' ' << written.category << ": " << written.text;
}

class FoldingFixture : public testing::Test {
protected:
    // Feeds the messages in, then flushes as the end of the program does.
    std::vector<Written> Fold(const std::vector<Coming> &messages)
    {
        // Both callbacks capture by reference, so the clock callback sees each new value of now.
        // These locals outlive folding, which is declared after them.
        Time now{};
        const Time start = now;
        std::vector<Written> written;
        RepeatFolding folding(
            [&](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                // Qt allows a context without a category, and a std::string must not be built from
                // a null pointer.
                written.push_back(
                    {type, context.category ? context.category : "", message.toStdString()});
            },
            [&] { return now; });
        for (const Coming &message : messages) {
            // The clock has to move before Pass, so that the message is judged at its own time.
            now = start + message.at;
            // The category's name and the text last no longer than the
            // call, as a category made on the fly would.
            const std::string category = message.category;
            const QMessageLogContext context(nullptr, 0, nullptr, category.c_str());
            folding.Pass(message.type, context, QString::fromStdString(message.text));
        }
        // Writes out a count still pending. After "a", "a" no other message follows to bring it
        // out, so without this "repeated 1 time" would be missing.
        folding.Flush();
        return written;
    }
};

const std::string Thaana = "OpenType support missing for \"Noto Sans Thaana\", script 30";

TEST_F(FoldingFixture, ABurstBecomesTheMessageAndItsCount)
{
    std::vector<Coming> burst;
    // The integer division puts a hundred messages on each millisecond, from 0 to 19, so the whole
    // burst is far shorter than a minute. The first of the 1,940 is passed on and the other 1,939
    // are counted, written with a thousands separator.
    for (int glyph = 0; glyph < 1940; ++glyph)
        burst.push_back({std::chrono::milliseconds(glyph / 100), Thaana});

    EXPECT_EQ(Fold(burst),
              (std::vector<Written>{
                  {QtWarningMsg, "qt.text.font.db", Thaana},
                  {QtWarningMsg, "qt.text.font.db", Thaana + " … repeated 1,939 times"},
              }));
}

struct FoldCase {
    const char *name;
    std::vector<Coming> messages;
    // The texts alone, in order, including any count that only the final flush brings out.
    std::vector<std::string> written;
};

// "a" at each fourth second from the first moment to the last.
std::vector<Coming> EveryFourSeconds(std::chrono::seconds first, std::chrono::seconds last)
{
    std::vector<Coming> messages;
    // The last moment is included: from 0s to 120s this makes 31 messages, one passed on and 30
    // repeats, which the once-a-minute case expects as two counts of 15.
    for (std::chrono::seconds at = first; at <= last; at += 4s)
        messages.push_back({at, "a"});
    return messages;
}

class Folding : public FoldingFixture, public testing::WithParamInterface<FoldCase> {};

TEST_P(Folding, PassesOnWhatDiffersAndCountsWhatRepeats)
{
    std::vector<std::string> texts;
    for (const Written &written : Fold(GetParam().messages))
        texts.push_back(written.text);
    EXPECT_EQ(texts, GetParam().written);
}

// The span for folding runs from the latest repeat, not from the first message: in the pause case
// the third "a" comes 1ms too late after the second and is passed on afresh. Messages that differ
// only inside quotation marks count as repeats, and their count shows "…" there because the names
// varied; script 11 lies outside the quotes and so starts a new message. If the quoted name stays
// the same, as in the burst test, the count keeps it.
INSTANTIATE_TEST_SUITE_P(
    Messages, Folding,
    testing::Values(FoldCase{"OnceIsPassedOnAsItIs", {{0ms, "a"}}, {"a"}},
                    FoldCase{"OneRepeat", {{0ms, "a"}, {1ms, "a"}}, {"a", "a … repeated 1 time"}},
                    FoldCase{"TheCountComesBeforeTheNextMessage",
                             {{0ms, "a"}, {1ms, "a"}, {2ms, "a"}, {3ms, "b"}},
                             {"a", "a … repeated 2 times", "b"}},
                    FoldCase{"AlternatingMessagesAreAllPassedOn",
                             {{0ms, "a"}, {1ms, "b"}, {2ms, "a"}, {3ms, "b"}},
                             {"a", "b", "a", "b"}},
                    FoldCase{"AfterAPauseTheMessageIsPassedOnAgain",
                             {{0ms, "a"}, {1s, "a"}, {1s + RepeatFolding::FoldWithin + 1ms, "a"}},
                             {"a", "a … repeated 1 time", "a"}},
                    FoldCase{"RepeatsWithinTheSpanEachOfTheLastAreFolded",
                             {{0ms, "a"}, {4s, "a"}, {8s, "a"}, {12s, "a"}},
                             {"a", "a … repeated 3 times"}},
                    FoldCase{"AStreamOfRepeatsIsCountedOnceAMinute",
                             EveryFourSeconds(0s, 120s),
                             {"a", "a … repeated 15 times", "a … repeated 15 times"}},
                    FoldCase{"OnlyWhatItQuotesVaries",
                             {{0ms, "missing for \"Noto Sans\", script 10"},
                              {1ms, "missing for \"Cantarell\", script 10"},
                              {2ms, "missing for \"Z003\", script 10"},
                              {3ms, "missing for \"Z003\", script 11"}},
                             {"missing for \"Noto Sans\", script 10",
                              "missing for \"…\", script 10 … repeated 2 times",
                              "missing for \"Z003\", script 11"}},
                    FoldCase{"ADifferentKindIsAnotherMessage",
                             {{0ms, "a"}, {1ms, "a", QtCriticalMsg}},
                             {"a", "a"}},
                    FoldCase{"ADifferentCategoryIsAnotherMessage",
                             {{0ms, "a"}, {1ms, "a", QtWarningMsg, "qt.accessibility.atspi"}},
                             {"a", "a"}}),
    NamedCases::CaseName);

// The count goes out with the kind and category of what it counts.
TEST_F(FoldingFixture, TheCountKeepsTheKindAndCategoryOfTheMessage)
{
    const std::vector<Written> written =
        Fold({{0ms, "NoReply", QtCriticalMsg, "qt.accessibility.atspi"},
              {1ms, "NoReply", QtCriticalMsg, "qt.accessibility.atspi"}});
    // Stops the test here if the count is missing, since written[1] would then be out of range.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1],
              (Written{QtCriticalMsg, "qt.accessibility.atspi", "NoReply … repeated 1 time"}));
}

} // namespace
