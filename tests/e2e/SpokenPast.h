#pragma once

#include "AccessibleGame.h"
#include "AccessibleTree.h"
#include "Occurrences.h"
#include "SpokenGame.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// What shows that Orca has spoken past the point where the words that a
// wait is for would have come: the rules by which the screen-reader tests'
// waits give up before their deadline, which is long for a loaded machine.
namespace SpokenGame {

// Whether the words are a notification of a visit, in either wording (the
// first line a customer's, or the one line an item's caption and more),
// that IsVisit cannot read. A wait for a visit, or for a visit of a kind,
// gives up at them rather than let them by as it lets by the visits of
// other kinds: they are a visit worded otherwise than a player is to hear
// it, which a later visit that reads would not mend. A game that words its
// visits as these readers do never gives them, so the rule cannot end a
// wait that would have passed.
inline bool IsUnreadableVisit(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    if (lines.empty() || IsVisit(words))
        return false;
    if (lines.front().starts_with("손님:"))
        return true;
    return lines.size() == 1 && std::any_of(Items.begin(), Items.end(), [&](const ItemWords &item) {
               return lines.front().starts_with(item.caption + " ");
           });
}

// A customer's line in the game's log, other than the request, that is
// neither answer a customer gives; nothing when there is none. The log
// holds each visit as the game makes it, before Orca, however far behind,
// speaks it, so a wait for a sale or for visits in a few words looks there
// too: such an answer would be spoken so, and never read.
inline std::optional<std::string> AnswerWordedOtherwise(const std::vector<Accessible> &tree)
{
    const std::optional<Accessible> log = FindAccessible(tree, "text", "대화창");
    if (!log)
        return std::nullopt;
    std::istringstream lines(log->text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("손님:") && !line.starts_with(Request) && line != Purchase &&
            line != NoSale)
            return line;
    return std::nullopt;
}

// Whether the words are a visit's, readable or not.
inline bool IsAnyVisit(const std::string &words)
{
    return IsVisit(words) || IsUnreadableVisit(words);
}

// A rule for a wait for the game's answer to a key or a click (the status,
// an exchange again, the player's remark), made as the key is about to go.
// Orca speaks the game's announcements in the order that the game made
// them, so the visits it speaks before the answer are those the game had
// announced by then: the log's visits that Orca had not yet spoken (fewer,
// when it missed some before it listened), and those that come while the
// key is on its way to the game, of which two are allowed for. A visit
// after those shows that the answer has been passed, and the wait gives up.
// Orca's own words, such as a control's name as the focus moves, are not
// in that order (Orca may speak them ahead of what it has queued), so
// their waits do without it.
class PastTheAnswer {
public:
    // Orca is read before the tree, so that a visit spoken between the two
    // readings counts as one it has yet to speak.
    PastTheAnswer(const std::vector<std::string> &said, const std::vector<Accessible> &tree)
        : from_(said.size())
    {
        const std::optional<Accessible> log = FindAccessible(tree, "text", "대화창");
        const std::size_t logged = log ? Occurrences(log->text, Request) : 0;
        const auto spoken =
            static_cast<std::size_t>(std::count_if(said.begin(), said.end(), IsAnyVisit));
        allowed_ = (logged > spoken ? logged - spoken : 0) + 2;
    }

    // Where the answer is to be looked for: the utterances from here on.
    std::size_t From() const { return from_; }

    bool operator()(const std::string &words) { return IsAnyVisit(words) && ++visits_ > allowed_; }

private:
    std::size_t from_;
    std::size_t allowed_ = 0;
    std::size_t visits_ = 0;
};

// A rule that gives up where any of the rules does.
template <typename... Rules> auto AnyOf(Rules... rules)
{
    return [=](const std::string &words) mutable { return (rules(words) || ...); };
}

// Whether the words are a notification of the takings, as the status
// begins, that IsStatus cannot read: the status key's answer worded
// otherwise, which a wait for the status gives up at, as the key is
// answered once.
inline bool IsUnreadableStatus(const std::string &words)
{
    const std::vector<std::string> lines = NotifiedLines(words);
    return !lines.empty() && lines.front().starts_with("수입:") && !IsStatus(words);
}

} // namespace SpokenGame
