#include "runtime/StrToInt.h"

#include "runtime/Exception.h"
#include "runtime/LineBreaks.h"
#include "runtime/Utf8.h"

#include <limits>
#include <string>

namespace {

constexpr std::size_t ShownCharacters = 32;

// The text as the message shows it: whole, or its first characters and an
// ellipsis, so that a pasted megabyte still gives a message one can read.
std::string ShownText(std::string_view text)
{
    const std::size_t end = EndOfCharacters(text, 0, ShownCharacters);
    if (end < text.size())
        return std::string(text.substr(0, end)) + "…";
    return std::string(text);
}

// The text on one line, each line break shown as a blank, as the
// conversation log shows a pasted text of several lines.
std::string OnOneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        std::size_t breakLength = 0;
        for (const std::string_view lineBreak : LineBreaks) {
            if (rest.starts_with(lineBreak))
                breakLength = lineBreak.size();
        }
        if (breakLength == 0) {
            line += text[i++];
        } else {
            line += ' ';
            i += breakLength;
        }
    }
    return line;
}

// Unicode's directional isolates, in UTF-8.
constexpr std::string_view LeftToRightIsolate = "\u2066";
constexpr std::string_view RightToLeftIsolate = "\u2067";
constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";

// The text as an isolate of its own, so that the sentence around it keeps
// its order whatever direction the text has. The isolates the text itself
// opens are closed before the sentence goes on, and each close it holds
// without an opening gets an opening of ours to match, rather than the one
// that guards the sentence.
std::string Isolated(std::string_view text)
{
    std::size_t opened = 0;
    std::size_t unmatchedCloses = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(PopDirectionalIsolate)) {
            if (opened == 0)
                ++unmatchedCloses;
            else
                --opened;
        } else if (rest.starts_with(LeftToRightIsolate) || rest.starts_with(RightToLeftIsolate) ||
                   rest.starts_with(FirstStrongIsolate)) {
            ++opened;
        }
    }
    std::string isolated;
    for (std::size_t i = 0; i <= unmatchedCloses; ++i)
        isolated += FirstStrongIsolate;
    isolated += text;
    for (std::size_t i = 0; i <= opened; ++i)
        isolated += PopDirectionalIsolate;
    return isolated;
}

[[noreturn]] void Refuse(std::string_view text)
{
    throw Exception("'" + Isolated(OnOneLine(ShownText(text))) + "'은(는) 올바른 정수가 아닙니다.");
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    if (i == text.size())
        Refuse(text);

    // Accumulated as a magnitude in 64 bits; it is refused as soon as it
    // passes the largest magnitude a signed 32-bit value can take, so it
    // never overflows however many digits follow.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            Refuse(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            Refuse(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
