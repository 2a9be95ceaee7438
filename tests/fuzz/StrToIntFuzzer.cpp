// Any bytes as a price text: StrToInt accepts exactly the texts that a plain
// reference loop accepts, with the same value, and refuses every other with
// the message that names the text.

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

// The refusal names the text between quotes: whole when it has at most 32
// characters, else its first 32 and an ellipsis.
void RequireRefusalMessage(std::string_view text, std::string_view message)
{
    constexpr std::string_view Opening = "'";
    constexpr std::string_view Closing = "'은(는) 올바른 정수가 아닙니다.";
    constexpr std::string_view Ellipsis = "…";
    constexpr std::size_t Shown = 32;
    FuzzRequire(message.size() >= Opening.size() + Closing.size() && message.starts_with(Opening) &&
                    message.ends_with(Closing),
                "the refusal is worded as always");
    std::string_view named =
        message.substr(Opening.size(), message.size() - Opening.size() - Closing.size());
    if (Characters(text) <= Shown) {
        FuzzRequire(named == text, "a short text is named whole");
        return;
    }
    FuzzRequire(named.ends_with(Ellipsis), "a cut text ends in an ellipsis");
    named.remove_suffix(Ellipsis.size());
    FuzzRequire(named.size() < text.size() && text.starts_with(named),
                "the message shows the start of the text");
    FuzzRequire(Characters(named) == Shown, "a cut text keeps 32 characters");
    FuzzRequire(Characters(text.substr(named.size(), 1)) == 1,
                "the cut falls between two characters");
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
