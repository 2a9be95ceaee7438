/*
 * Checks the text GoogleTest prints for a QString, alone and inside a QStringList, by comparing
 * PrintToString's result with the expected characters.
 */
#include "NamedCases.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using NamedCases::PrintTo;

struct Shown {
    const char *name;
    QString text;
    std::string printed;
};

class PrintedQString : public testing::TestWithParam<Shown> {};

// What a failure prints of a QString, as GoogleTest prints any value.
TEST_P(PrintedQString, ShowsTheTextAndTheCodeOfWhatWouldNotShow)
{
    EXPECT_EQ(testing::PrintToString(GetParam().text), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintedQString,
    testing::Values(Shown{"Korean", QStringLiteral("손님:살게요!"), "\"손님:살게요!\""},
                    Shown{"Empty", QString(), "\"\""},
                    Shown{"QuotesAndBackslashes", QStringLiteral("\"a\\b\""), R"("\"a\\b\"")"},
                    Shown{"LinesAndTabs", QStringLiteral("책\n\t뽑기"), R"("책\n\t뽑기")"},
                    Shown{"MarksOfDirection", QStringLiteral("\u2068USB지우개\u2069"),
                          R"("\u{2068}USB지우개\u{2069}")"},
                    Shown{"SpacesOtherThanThePlainOne", QStringLiteral("1 000\u00A0원\u3000"),
                          R"("1 000\u{00A0}원\u{3000}")"},
                    Shown{"BeyondTheBasicPlane", QStringLiteral("\U0001F600"), "\"\U0001F600\""},
                    Shown{"HalfAPair", QString(QChar(0xD800)) + QStringLiteral("a"),
                          R"("\u{D800}a")"}),
    NamedCases::CaseName);

// The braces and commas come from GoogleTest's container printing, the quotes from the printing of
// each QString.
TEST(PrintedQStringList, IsTheListOfItsTexts)
{
    EXPECT_EQ(testing::PrintToString(QStringList{QStringLiteral("책"), QStringLiteral("뽑기")}),
              R"({ "책", "뽑기" })");
}

} // namespace
