#pragma once

// GoogleTest's own place for a project's printers, which gtest-printers.h
// includes at its end: every test file sees these, through the test
// programs' include path (MorobinTestOptions), whatever it includes and
// whether or not it is compiled with the precompiled headers. GoogleTest
// finds a PrintTo by the namespace of its argument, here the global one.

#include <iosfwd>

class QString;

// A QString as its text, in double quotes, rather than as a list of
// two-byte objects: "손님:살게요!". What would not show, or would show as
// something else (a control character, a mark of direction, a space
// other than the plain one), is written as its code, \u{2068}, so that two
// texts that differ there differ in the failure too. A QStringList is
// printed as a list of these. The program links QStringPrinter; one that
// does not, and prints a QString, fails to link, naming this function.
void PrintTo(const QString &text, std::ostream *out);
