#pragma once

#include "AccessibleGame.h"
#include "OrcaScreenReader.h"

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// What Orca says of the game, as the screen-reader tests look for it.
namespace SpokenGame {

// A customer comes about once in five seconds, and buys once in three
// visits: a minute or more without either is rare, three are not met.
constexpr std::chrono::seconds VisitTimeout{180};
constexpr std::chrono::seconds SaleTimeout{300};
// Orca is a Python program that a loaded machine starves first: on one
// core's share for four tests, it has been seen a minute behind the game.
constexpr std::chrono::seconds SpeechTimeout{180};

// Orca's words for a notification that starts to show: its role, then
// what it says.
inline constexpr std::string_view Notification = "notification ";
// Whether the words are Orca's for a push button with the name as it takes
// the focus: Orca 43 says its role as "push button", Orca 48 and 51 as
// "button".
inline bool NamesButton(const std::string &words, const std::string &name)
{
    return SaysWords(words, name + " push button") || SaysWords(words, name + " button");
}

// A customer's request, the first line of a visit.
inline constexpr std::string_view Request = "손님:저기요, ";
inline constexpr std::string_view Purchase = "손님:살게요!";

// The lines of a notification that Orca spoke; none for other words.
inline std::vector<std::string> NotifiedLines(const std::string &words)
{
    std::vector<std::string> lines;
    if (!words.starts_with(Notification))
        return lines;
    std::istringstream text(words.substr(Notification.size()));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

inline bool IsVisit(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return !lines.empty() && lines.front().starts_with(Request);
}

inline bool IsSale(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return IsVisit(words) && lines.size() > 2 && lines[2] == Purchase;
}

// Orca's words as the report appears: its role and the game's name, then
// the message. Orca 43 says the name as a sentence of its own and the
// message in the next utterance, Orca 48 the name and the message in one.
inline std::string ReportHeading()
{
    return std::string(Notification) + AccessibleGame::Title;
}

inline bool IsReportHeading(const std::string &words)
{
    return SaysWords(words, ReportHeading()) || words.starts_with(ReportHeading() + " ");
}

// Whether Orca spoke the report of the refused text as it appeared: the
// heading, then the message.
inline bool ReportSpoken(const std::vector<std::string> &said, const std::string &text)
{
    return SaidWords(said, ReportHeading() + " " + AccessibleGame::Refusal(text)).has_value();
}

// Checks the lines of one customer's visit as Orca spoke them: the request,
// the quote, the decision and the closing remark, and after a sale the
// takings; the separator is not spoken.
inline void ExpectVisitLines(const std::vector<std::string> &lines)
{
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with(Request) && lines[0].ends_with("를 사고 싶은데..."))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("나:아, 그거요? ") && lines[1].ends_with("원입니다."))
        << lines[1];
    EXPECT_TRUE(lines[2] == Purchase || lines[2] == "손님:안 사요") << lines[2];
    EXPECT_EQ(lines[3], "나:다른 손님은 언제 올까...");
    EXPECT_EQ(lines.size(), lines[2] == Purchase ? 5u : 4u);
}

// The log's text holds the lines, one after the other, each on a line of
// its own.
inline bool LogHolds(const std::vector<Accessible> &tree, const std::vector<std::string> &lines)
{
    const std::optional<Accessible> log = FindAccessible(tree, "text", "대화창");
    std::string joined;
    for (const std::string &line : lines)
        joined += line + "\n";
    return log && log->text.find("\n" + joined) != std::string::npos;
}

} // namespace SpokenGame
