/*
 * Checks that the text of a conversation log has the order of lines the game should produce, and
 * counts the visits and remarks in it. ShapeOfLog splits the text, refuses stray line breaks,
 * matches the starting lines, then walks the rest: a request opens a visit of five fixed steps,
 * and another line of the shopkeeper's opens a remark of two lines. The first mismatch ends the
 * walk with a fault that names the line, and the counts reached so far stay in the result.
 */
#include "LogShape.h"

#include "runtime/LineBreaks.h"
#include "shop/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// A separator is a line of one blank, not an empty line.
constexpr std::string_view Separator = " ";
constexpr std::string_view StartingLines[] = {"               대화창", "나:가게 오픈합니다!",
                                              Separator};
constexpr std::string_view RemarkPrefix = "나:";
constexpr std::string_view RequestPrefix = "손님:저기요, ";

// The final break ends the last line and starts none: "a\nb\n" gives two lines, "a\n\n" gives "a"
// and an empty one. The views point into the text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The middle of the line between the two, when it has both.
std::optional<std::string_view> Between(std::string_view line, std::string_view before,
                                        std::string_view after)
{
    // The length comes first so that the two parts cannot share characters: with "ab" before and
    // "bc" after, "abc" is refused, where the subtraction below would wrap around.
    if (line.size() < before.size() + after.size() || !line.starts_with(before) ||
        !line.ends_with(after))
        return std::nullopt;
    return line.substr(before.size(), line.size() - before.size() - after.size());
}

bool IsItemName(std::string_view name)
{
    return std::any_of(std::begin(Catalogue), std::end(Catalogue),
                       [&](const CatalogueItem &item) { return item.Name == name; });
}

// A whole number as the game writes one: an optional minus, then digits
// without a leading zero.
bool IsDecimal(std::string_view number)
{
    // "0", "15" and "-5" pass; "007", "-0" and a lone "-" do not. The cast keeps isdigit defined
    // for the bytes of Korean text, which may be negative as char.
    const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
    return !digits.empty() && (digits == "0" || digits.front() != '0') &&
           std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
           number != "-0";
}

bool IsRequest(std::string_view line)
{
    const auto name = Between(line, RequestPrefix, "를 사고 싶은데...");
    return name && IsItemName(*name);
}

bool IsQuote(std::string_view line)
{
    const auto price = Between(line, "나:아, 그거요? ", "원입니다.");
    return price && IsDecimal(*price);
}

bool IsDecision(std::string_view line)
{
    return line == "손님:살게요!" || line == "손님:안 사요";
}

bool IsClosing(std::string_view line)
{
    return line == "나:다른 손님은 언제 올까...";
}

bool IsSeparator(std::string_view line)
{
    return line == Separator;
}

struct LinePattern {
    bool (*matches)(std::string_view);
    const char *what;
};

// In the order the lines must follow one another; the text beside each test completes the fault
// when that step fails.
constexpr LinePattern Visit[] = {{IsRequest, "a customer's request"},
                                 {IsQuote, "the price quoted"},
                                 {IsDecision, "the customer's decision"},
                                 {IsClosing, "the closing remark"},
                                 {IsSeparator, "the separator"}};

std::string Shown(std::string_view line)
{
    // Counted in bytes: a line of 130 bytes is quoted by its first 120, followed by "...' (130
    // bytes)".
    constexpr std::size_t Longest = 120;
    if (line.size() <= Longest)
        return "'" + std::string(line) + "'";
    return "'" + std::string(line.substr(0, Longest)) + "...' (" + std::to_string(line.size()) +
           " bytes)";
}

std::string Fault(const std::vector<std::string_view> &lines, std::size_t at,
                  std::string_view expected)
{
    // The index counts from zero, the message from one. An index past the last line is allowed and
    // reads as the log's end.
    return "line " + std::to_string(at + 1) + ": expected " + std::string(expected) + ", found " +
           (at < lines.size() ? Shown(lines[at]) : "the log's end");
}

// A line break that a copy left inside a line, as Unicode's separators.
std::optional<std::string> BrokenLine(const std::vector<std::string_view> &lines)
{
    for (std::size_t at = 0; at < lines.size(); ++at)
        for (const std::string_view lineBreak : LineBreaks)
            if (lines[at].find(lineBreak) != std::string_view::npos)
                return Fault(lines, at, "one line");
    return std::nullopt;
}

// The bound is tested before the line is read, so a log that stops halfway through a visit or
// remark is an ordinary mismatch.
bool LineIs(const std::vector<std::string_view> &lines, std::size_t at,
            bool (*matches)(std::string_view))
{
    return at < lines.size() && matches(lines[at]);
}

} // namespace

LogShape ShapeOfLog(std::string_view text)
{
    LogShape shape;
    if (!text.empty() && !text.ends_with('\n')) {
        shape.fault = "the log does not end with a line break";
        return shape;
    }
    const std::vector<std::string_view> lines = Lines(text);
    // Done before the walk, which looks only at the beginning of a remark and would not notice a
    // separator inside its text.
    if ((shape.fault = BrokenLine(lines)))
        return shape;
    std::size_t at = 0;
    for (const std::string_view starting : StartingLines) {
        if (at == lines.size() || lines[at] != starting) {
            shape.fault = Fault(lines, at, "the starting line " + Shown(starting));
            return shape;
        }
        ++at;
    }
    while (at < lines.size()) {
        if (lines[at].starts_with(RequestPrefix)) {
            // The quote and the closing line also begin with the remark's prefix; within a visit
            // they are consumed here and never reach the remark branch.
            for (const LinePattern &pattern : Visit) {
                if (!LineIs(lines, at, pattern.matches)) {
                    shape.fault = Fault(lines, at, pattern.what);
                    return shape;
                }
                ++at;
            }
            // Reached only when all five steps matched, so a visit cut short is a fault and not
            // counted.
            ++shape.visits;
        } else if (lines[at].starts_with(RemarkPrefix)) {
            if (!LineIs(lines, at + 1, IsSeparator)) {
                shape.fault = Fault(lines, at + 1, "the separator after a remark");
                return shape;
            }
            // Past the remark and its separator. Three starting lines, a visit and a remark make
            // ten lines: the walk goes from index 3 to 8 to 10 and ends.
            at += 2;
            ++shape.remarks;
        } else {
            shape.fault = Fault(lines, at, "a visit or a remark");
            return shape;
        }
    }
    return shape;
}
