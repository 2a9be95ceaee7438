#include "OddTexts.h"

#include <iterator>
#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view Pieces[] = {
    // No UTF-8: a lone continuation byte, an overlong slash, a surrogate, a
    // sequence cut short, a five-byte form, bytes UTF-8 never has.
    "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x82", "\xF8\x88\x80\x80\x80", "\xFF\xFE",
    // Controls.
    "\0"sv, "\x01", "\x1B[31m", "\x7F", "\t", "\b",
    // Line breaks.
    "\n", "\r\n", "\r", "\u2028", "\u2029", "\uFDD0", "\uFDD1", "\v", "\f", "\u0085",
    // Writing direction.
    "\u202E", "\u202D", "\u202C", "\u2066", "\u2069", "\u200F", "\u061C", "שלום", "مرحبا",
    // Emoji, joined, flagged and toned.
    "😀", "👨‍👩‍👧‍👦", "🇰🇷", "👍🏽", "🏳️‍🌈",
    // Combining marks, on their own and on Hangul's conjoining letters.
    "\u0301", "\u0308\u0323", "\u20DD", "\u1100\u1161\u11A8",
    // Invisible, private and non-characters.
    "\u200B", "\u200D", "\uFEFF", "\uFFFE", "\uFFFF", "\U0010FFFF", "\uE000",
    // Scripts: Thaana, Thai, Devanagari, Han, Korean.
    "\u0780", "ก\u0E33", "देवनागरी", "漢字", "책", "뽑기", "가나다",
    // Numbers, some of them prices the game takes.
    "-2147483648", "2147483647", "2147483648", "0", "-0", "007", "+5", " 12 ", "٣", "１２", "1e3",
    "0x10",
    // Plain words.
    "a", "word", " ", "말 ", "원"};

// Pieces that a long run repeats: digits with no place to break, words,
// a letter under ever more marks, emoji, right-to-left words.
constexpr std::string_view Runs[] = {"0123456789", "말 word ", "\u0301",
                                     "\U0001F600", "שלום ",    "\u202E\u2066"};

std::size_t Below(std::mt19937_64 &random, std::size_t bound)
{
    return static_cast<std::size_t>(random() % bound);
}

template <typename T, std::size_t N> const T &OneOf(std::mt19937_64 &random, const T (&choices)[N])
{
    return choices[Below(random, N)];
}

std::string Mixture(std::mt19937_64 &random)
{
    std::string text;
    for (std::size_t pieces = 1 + Below(random, 8); pieces > 0; --pieces)
        text += OneOf(random, Pieces);
    return text;
}

std::string Run(std::mt19937_64 &random, std::size_t longest)
{
    const std::string_view piece = OneOf(random, Runs);
    const std::size_t length = longest / 16 + Below(random, longest - longest / 16 + 1);
    std::string text(piece == "\u0301" ? "e" : "");
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

std::string Bytes(std::mt19937_64 &random)
{
    std::string text;
    for (std::size_t length = Below(random, 64); length > 0; --length)
        text += static_cast<char>(Below(random, 256));
    return text;
}

} // namespace

std::string OddText(std::mt19937_64 &random, std::size_t longest)
{
    std::string text;
    switch (Below(random, 10)) {
    case 0:
        break;
    case 1:
    case 2:
        text = Run(random, longest);
        break;
    case 3:
        text = Bytes(random);
        break;
    default:
        text = Mixture(random);
    }
    return text.size() <= longest ? text : text.substr(0, longest);
}
