#pragma once

#include <string_view>

// The characters at which a text starts a new line, or is shown as if it
// did, in UTF-8: line feed, carriage return, Unicode's line and paragraph
// separators, and the two that Qt's text documents take for frame marks. A
// single-line field keeps them when a text of several lines is pasted into
// it; the log and the reports show each as a blank, so that one text stays
// one line.
inline constexpr std::string_view LineBreaks[] = {"\n",     "\r",     "\u2028",
                                                  "\u2029", "\uFDD0", "\uFDD1"};
