#include "runtime/BoundForStrToInt.h"

#include "runtime/Utf8.h"

// Both kept counts are more than the 32 characters that a refusal quotes,
// and the second more than the 10 digits of the largest 32-bit value:
// cutting the leading zeros down to BoundKeptZeros changes neither the value
// nor the quoted start, and a text with more than BoundKeptCharacters after
// its zeros is refused, as are those first characters of it, the quoted
// start being the same.
std::string BoundForStrToInt(std::string_view text)
{
    const BoundCut cut = CutForStrToInt(text, EndOfCharacters);
    std::string bounded(text.substr(0, cut.KeptZerosEnd));
    bounded += text.substr(cut.ZerosEnd, cut.End - cut.ZerosEnd);
    return bounded;
}
