#pragma once

#include <cstddef>
#include <string>

// What a program wrote on its standard error, as a summary: each kind of
// line once, with how often it came, in the order of its first coming. A
// line's kind leaves out its particulars, its numbers and what it quotes,
// so that a message repeated about a thousand fonts or positions is one;
// at most the first `most` kinds are listed.
std::string MessageKinds(const std::string &text, std::size_t most);
