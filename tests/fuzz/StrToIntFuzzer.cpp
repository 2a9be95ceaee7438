// Any bytes as a price text: StrToInt accepts exactly the texts that a plain
// reference loop accepts, with the same value, and refuses every other with
// the message that names the text as an isolate of its own.

#include "FuzzRequire.h"

#include "runtime/Exception.h"
#include "runtime/StrToInt.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// An integer text said once more, as plainly as it can be: an optional sign
// in front, then at least one ASCII digit and nothing else, with a value in
// the signed 32-bit range. The accumulator stops growing once it is past
// every 32-bit magnitude, so it cannot overflow however long the text is.
std::optional<std::int32_t> Reference(std::string_view text)
{
    constexpr std::int64_t Saturated = std::int64_t{1} << 40;
    bool negative = false;
    std::size_t digits = 0;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 0 && (c == '+' || c == '-')) {
            negative = c == '-';
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        ++digits;
        if (value < Saturated)
            value = value * 10 + (c - '0');
    }
    if (digits == 0)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Characters as the message counts them: every byte that does not continue
// a UTF-8 sequence starts one.
std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    return count;
}

constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";

// Every isolate control is three bytes long in UTF-8.
bool OpensAnIsolate(std::string_view rest)
{
    return rest.starts_with("\u2066") || rest.starts_with("\u2067") ||
           rest.starts_with(FirstStrongIsolate);
}

// Reads the text's isolates as the bidirectional algorithm pairs them: how
// many it leaves open at its end, and how many closes find nothing open.
struct IsolatePairing {
    std::size_t open = 0;
    std::size_t unmatchedCloses = 0;
    // Whether some character after the first stands outside every isolate.
    bool leftBeforeTheEnd = false;
};

IsolatePairing PairIsolates(std::string_view text)
{
    IsolatePairing pairing;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (i > 0 && pairing.open == 0)
            pairing.leftBeforeTheEnd = true;
        if (OpensAnIsolate(rest)) {
            ++pairing.open;
            i += PopDirectionalIsolate.size();
        } else if (rest.starts_with(PopDirectionalIsolate)) {
            if (pairing.open == 0)
                ++pairing.unmatchedCloses;
            else
                --pairing.open;
            i += PopDirectionalIsolate.size();
        } else {
            ++i;
        }
    }
    return pairing;
}

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += piece;
    return repeated;
}

// The text with each line break, of those that would break a line of the
// report (and of the log), as a blank.
std::string BreaksAsBlanks(std::string_view text)
{
    std::string blanked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (text[i] == '\n' || text[i] == '\r') {
            blanked += ' ';
        } else if (rest.starts_with("\u2028") || rest.starts_with("\u2029") ||
                   rest.starts_with("\uFDD0") || rest.starts_with("\uFDD1")) {
            blanked += ' ';
            i += 2;
        } else {
            blanked += text[i];
        }
    }
    return blanked;
}

// The refusal names the text between quotes, on one line: whole when it
// has at most 32 characters, else its first 32 and an ellipsis; the named
// text is one isolate that closes where the quotes do, so the sentence
// keeps its order.
void RequireRefusalMessage(std::string_view text, std::string_view message)
{
    constexpr std::string_view Opening = "'";
    constexpr std::string_view Closing = "'은(는) 올바른 정수가 아닙니다.";
    constexpr std::string_view Ellipsis = "…";
    constexpr std::size_t Shown = 32;
    FuzzRequire(message.size() >= Opening.size() + Closing.size() && message.starts_with(Opening) &&
                    message.ends_with(Closing),
                "the refusal is worded as always");
    const std::string_view quoted =
        message.substr(Opening.size(), message.size() - Opening.size() - Closing.size());
    const IsolatePairing quotedPairing = PairIsolates(quoted);
    FuzzRequire(quotedPairing.open == 0 && quotedPairing.unmatchedCloses == 0 &&
                    !quotedPairing.leftBeforeTheEnd && quoted.starts_with(FirstStrongIsolate),
                "the quoted text is one first-strong isolate, closed where the quotes close");

    std::string named(text);
    if (Characters(text) > Shown) {
        std::size_t cut = 0;
        for (std::size_t characters = 0; characters <= Shown; ++cut)
            characters += Characters(text.substr(cut, 1));
        named = std::string(text.substr(0, cut - 1)) + std::string(Ellipsis);
    }
    named = BreaksAsBlanks(named);
    const IsolatePairing namedPairing = PairIsolates(named);
    FuzzRequire(quoted == Repeated(FirstStrongIsolate, 1 + namedPairing.unmatchedCloses) + named +
                              Repeated(PopDirectionalIsolate, 1 + namedPairing.open),
                "the text is named whole, or its first 32 characters and an ellipsis, between "
                "the isolate's own controls");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    try {
        const std::int32_t value = StrToInt(text);
        FuzzRequire(expected.has_value(), "only an integer text is accepted");
        FuzzRequire(value == *expected, "the value is the text's");
    } catch (const Exception &error) {
        FuzzRequire(!expected.has_value(), "every integer text is accepted");
        RequireRefusalMessage(text, error.Message());
    }
    return 0;
}
