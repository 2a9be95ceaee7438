/*
 * Folds a text into counted kinds of line: each line is reduced to a pattern with its numbers and
 * quoted parts replaced, equal patterns are counted together, and the summary lists them by first
 * appearance.
 */
#include "MessageKinds.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

namespace {

std::string KindOf(const std::string &line)
{
    std::string kind;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"' || c == '\'') {
            quoted = !quoted;
            kind += quoted ? "\"...\"" : "";
        } else if (quoted) {
            continue;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A run of digits leaves a single mark: font 'A' at 12,345 becomes font "..." at #,#.
            if (kind.empty() || kind.back() != '#')
                kind += '#';
        } else {
            kind += c;
        }
    }
    constexpr std::size_t Longest = 200;
    return kind.substr(0, Longest);
}

} // namespace

std::string MessageKinds(const std::string &text, std::size_t most)
{
    std::vector<std::string> order;
    std::map<std::string, int> counts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string kind = KindOf(line);
        // The map sorts by pattern, so the order of arrival is kept apart; the count is 0 only at
        // a pattern's first sighting.
        if (counts[kind]++ == 0)
            order.push_back(kind);
    }
    std::string summary;
    for (std::size_t i = 0; i < order.size() && i < most; ++i)
        summary += "  " + std::to_string(counts[order[i]]) + " x " + order[i] + "\n";
    if (order.size() > most)
        summary += "  ... and " + std::to_string(order.size() - most) + " other kinds of line\n";
    return summary;
}
