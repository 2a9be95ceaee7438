#include "runtime/BoundForStrToInt.h"

#include "runtime/Utf8.h"

#include <algorithm>

namespace {

// Both more than the 32 characters that a refusal quotes, and the second
// more than the 10 digits of the largest 32-bit value: cutting the leading
// zeros down to KeptZeros changes neither the value nor the quoted start,
// and a text with more than KeptCharacters after its zeros is refused, as
// are those first KeptCharacters of it, the quoted start being the same.
constexpr std::size_t KeptZeros = BoundKeptZeros;
constexpr std::size_t KeptCharacters = BoundKeptCharacters;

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
