#include "runtime/BoundForStrToInt.h"

#include <algorithm>

namespace {

// Both more than the 32 characters that a refusal quotes, and the second
// more than the 10 digits of the largest 32-bit value: cutting the leading
// zeros down to KeptZeros changes neither the value nor the quoted start,
// and a text with more than KeptCharacters after its zeros is refused, as
// are those first KeptCharacters of it, the quoted start being the same.
constexpr std::size_t KeptZeros = BoundKeptZeros;
constexpr std::size_t KeptCharacters = BoundKeptCharacters;

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The end of the first `characters` characters from `begin`, counted as
// StrToInt's message counts them.
std::size_t EndOfCharacters(std::string_view text, std::size_t begin, std::size_t characters)
{
    std::size_t end = begin;
    std::size_t counted = 0;
    for (; end < text.size(); ++end) {
        if (IsUtf8Continuation(text[end]))
            continue;
        if (counted == characters)
            break;
        ++counted;
    }
    return end;
}

} // namespace

std::string BoundForStrToInt(std::string_view text)
{
    const std::size_t signEnd = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t zerosEnd = std::min(text.find_first_not_of('0', signEnd), text.size());
    const std::size_t keptZerosEnd = std::min(zerosEnd, signEnd + KeptZeros);
    const std::size_t end = EndOfCharacters(text, zerosEnd, KeptCharacters);

    std::string bounded(text.substr(0, keptZerosEnd));
    bounded += text.substr(zerosEnd, end - zerosEnd);
    return bounded;
}
