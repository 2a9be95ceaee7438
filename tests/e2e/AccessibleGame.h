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

constexpr std::chrono::seconds Timeout{20};

// The stationery set's price field, by its accessible name.
inline const std::string PriceField = "문구세트 가격";
inline const std::string Title = "모로빈";

// The report of a refused price text, as the game words it.
inline std::string Refusal(const std::string &text)
{
    return "'\u2068" + text + "\u2069'은(는) 올바른 정수가 아닙니다.";
}

inline std::optional<Accessible> Alert(const std::vector<Accessible> &tree)
{
    return FindAccessible(tree, "alert");
}

// The report of a refused price as a screen reader finds it: an alert named
// after the game, whose description is the message, and the message in a
// label that it can read.
inline void ExpectRefusalAlert(const std::vector<Accessible> &tree, const std::string &text)
{
    const std::optional<Accessible> alert = Alert(tree);
    ASSERT_TRUE(alert) << "no alert for the screen reader";
    EXPECT_EQ(alert->name, Title);
    EXPECT_EQ(alert->description, Refusal(text));
    EXPECT_TRUE(FindAccessible(tree, "label", Refusal(text))) << "the message cannot be read";
}

inline std::optional<Accessible> Field(const std::vector<Accessible> &tree)
{
    return FindAccessible(tree, "text", PriceField);
}

// Reads the tree until the check passes or the time is up; returns the last
// tree read, for the test's own assertions.
template <typename Check>
std::vector<Accessible> TreeWhen(const SessionBus &bus, pid_t pid, Check check)
{
    std::vector<Accessible> tree;
    PollUntil(
        [&] {
            tree = ReadAccessibleTree(bus, pid);
            return check(tree);
        },
        Timeout);
    return tree;
}

} // namespace AccessibleGame
