#pragma once

#include "AccessibleGame.h"
#include "OrcaScreenReader.h"

#include "shop/Catalogue.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>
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
inline constexpr std::string_view NoSale = "손님:안 사요";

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

// Whether the words are a customer's visit in full: its lines, as the
// game announces it once the wording key has switched to them, the
// customer's answer among them.
inline bool IsFullVisit(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return lines.size() >= 4 && lines.front().starts_with(Request) &&
           (lines[2] == Purchase || lines[2] == NoSale);
}

// A sale in full.
inline bool IsSale(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return IsFullVisit(words) && lines.size() > 2 && lines[2] == Purchase;
}

// Each item as its caption names it, which a visit's few words begin with,
// and as its customers say it.
struct ItemWords {
    std::string caption, name;
};
inline const std::vector<ItemWords> Items = [] {
    std::vector<ItemWords> items;
    for (const CatalogueItem &item : Catalogue) {
        const std::string_view caption = item.CaptionPrefix;
        items.push_back(
            {std::string(caption.substr(0, caption.rfind(':'))), std::string(item.Name)});
    }
    return items;
}();

// A visit in a few words, as the game announces it by default: the item as
// its caption names it, the price quoted, the customer's answer and, after
// a sale, the income, such as "문구세트 7000원, 살게요! 수입 7000원".
struct BriefVisit {
    ItemWords item;
    std::string price;
    std::string answer;
    std::optional<long long> income;

    // The lines that the visit left in the log, the separator last.
    std::vector<std::string> LogLines() const
    {
        return {std::string(Request) + item.name + "를 사고 싶은데...",
                "나:아, 그거요? " + price + "원입니다.", "손님:" + answer,
                "나:다른 손님은 언제 올까...", " "};
    }
};

// The visit that the words of one notification tell in brief; nothing for
// other words. Orca ends them with a full stop of its own.
inline std::optional<BriefVisit> BriefVisitIn(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    if (lines.size() != 1)
        return std::nullopt;
    static const std::regex visit(
        "(\\S+) (-?[0-9]+)원, (살게요!|안 사요)(?: 수입 (-?[0-9]+)원)?\\.?");
    std::smatch parts;
    if (!std::regex_match(lines.front(), parts, visit))
        return std::nullopt;
    for (const ItemWords &item : Items) {
        if (item.caption != parts[1].str())
            continue;
        BriefVisit brief{item, parts[2].str(), parts[3].str(), std::nullopt};
        if (parts[4].matched)
            brief.income = std::stoll(parts[4].str());
        if (brief.income.has_value() != (brief.answer == "살게요!"))
            return std::nullopt;
        return brief;
    }
    return std::nullopt;
}

inline bool IsBriefVisit(const std::string &words)
{
    return BriefVisitIn(words).has_value();
}

// A visit in either wording.
inline bool IsVisit(const std::string &words)
{
    return IsBriefVisit(words) || IsFullVisit(words);
}

// The wordings as the game names them, when the wording key switches and
// after the status.
inline constexpr std::string_view BriefWording = "간단히 알림";
inline constexpr std::string_view FullWording = "자세히 알림";

// Whether the words are the whole status that F2 speaks: the income and
// the units sold of each item, as the captions word them, then the
// announcements' wording. Orca may end them with a full stop of its own.
inline bool IsStatus(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    if (lines.size() != 1 || !lines[0].starts_with("수입:"))
        return false;
    std::string status = lines[0];
    if (status.ends_with("."))
        status.pop_back();
    bool worded = false;
    for (const std::string_view wording : {BriefWording, FullWording}) {
        const std::string ending = ", " + std::string(wording);
        if (status.ends_with(ending)) {
            status.resize(status.size() - ending.size());
            worded = true;
        }
    }
    if (!worded)
        return false;
    std::istringstream captions(status);
    std::vector<std::string> said;
    for (std::string caption; captions >> caption;)
        said.push_back(caption);
    std::vector<std::string> prefixes = {"수입:"};
    for (const CatalogueItem &item : Catalogue)
        prefixes.emplace_back(item.CaptionPrefix);
    if (said.size() != prefixes.size())
        return false;
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        if (!said[i].starts_with(prefixes[i]) || !said[i].ends_with(i == 0 ? "원" : "번"))
            return false;
    return true;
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

// Whether Orca's braille display showed the report of the refused text:
// Orca 43 shows the message, Orca 48 the game's name and the message.
inline bool ReportBrailled(const std::vector<std::string> &brailled, const std::string &text)
{
    const std::string message = AccessibleGame::Refusal(text);
    return std::any_of(brailled.begin(), brailled.end(), [&](const std::string &line) {
        return line == message || line == AccessibleGame::Title + " " + message;
    });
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
    EXPECT_TRUE(lines[2] == Purchase || lines[2] == NoSale) << lines[2];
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
