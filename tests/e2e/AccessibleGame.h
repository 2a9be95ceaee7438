#pragma once

#include "AccessibleTree.h"
#include "PollUntil.h"
#include "SessionBus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What the tests of the reports look for in the game's accessible tree.
namespace AccessibleGame {

// A loaded machine answers AT-SPI late: each question waits this long.
constexpr std::chrono::seconds Timeout{60};

// The stationery set's price field, by its accessible name.
inline const std::string PriceField = "문구세트 가격";
inline const std::string Title = "모로빈";

// The report of a refused price text, as the game words it to a screen
// reader: without the marks that order it on the screen.
inline std::string Refusal(const std::string &text)
{
    return "'" + text + "'은(는) 올바른 정수가 아닙니다.";
}

// The report: a notification named after the game.
inline std::optional<Accessible> Report(const std::vector<Accessible> &tree)
{
    return FindAccessible(tree, "notification", Title);
}

// Whether the report's label quotes the text.
inline bool ReportQuotes(const std::vector<Accessible> &tree, const std::string &text)
{
    return Report(tree) && FindAccessible(tree, "label", Refusal(text));
}

// The report of a refused price as a screen reader finds it: a notification
// named after the game, and the message in a label that it can read.
inline void ExpectRefusalReport(const std::vector<Accessible> &tree, const std::string &text)
{
    ASSERT_TRUE(Report(tree)) << "no notification for the screen reader";
    EXPECT_TRUE(ReportQuotes(tree, text)) << "the message cannot be read";
}

inline std::optional<Accessible> Field(const std::vector<Accessible> &tree)
{
    return FindAccessible(tree, "text", PriceField);
}

// Trees that never end a wait before its time: most waits are for a
// state that comes in the end, whatever the tree held before.
inline bool NeverGivesUp(const std::vector<Accessible> &)
{
    return false;
}

// Reads the tree until the check passes, a tree passes givesUp (it shows
// that the state awaited will not come), or the time is up; returns the
// last tree read, for the test's own assertions.
template <typename Check, typename GivesUp = decltype(&NeverGivesUp)>
std::vector<Accessible> TreeWhen(const SessionBus &bus, pid_t pid, Check check,
                                 GivesUp givesUp = &NeverGivesUp)
{
    std::vector<Accessible> tree;
    PollUntil(
        [&] {
            tree = ReadAccessibleTree(bus, pid);
            return check(tree) || givesUp(tree);
        },
        Timeout);
    return tree;
}

} // namespace AccessibleGame
