#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

// A table of cases for TEST_P whose every case names itself in a field
// `name`, a word of letters and digits: the name ends the case's own in
// GoogleTest and ctest (FILE.Values/Suite.Test/Name), and is what a failure
// prints of the case, in place of its bytes.
//
//     namespace {
//     using NamedCases::PrintTo;
//     struct Rendering { const char *name; int value; const char *text; };
//     ...
//     INSTANTIATE_TEST_SUITE_P(Values, IntToStrRenders,
//                              testing::Values(Rendering{"Zero", 0, "0"}, ...),
//                              NamedCases::CaseName);
//     }
//
// GoogleTest finds a PrintTo by the namespace of the case's type: the
// using-declaration puts this one in the test file's own.
namespace NamedCases {

template <typename Case>
concept Named = std::convertible_to<decltype(Case::name), std::string_view>;

template <Named Case> void PrintTo(const Case &namedCase, std::ostream *out)
{
    *out << std::string_view(namedCase.name);
}

// The name generator of INSTANTIATE_TEST_SUITE_P.
inline constexpr struct {
    template <Named Case> std::string operator()(const testing::TestParamInfo<Case> &test) const
    {
        return std::string(test.param.name);
    }
} CaseName;

} // namespace NamedCases
