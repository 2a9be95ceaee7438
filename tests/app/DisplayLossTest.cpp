/*
 * Checks how the loss of the display server is recognised and reported. IsDisplayLoss is given
 * lines as Qt prints them and has to accept those that begin with a broken connection, not one
 * that merely quotes such text further on. DisplayLossMessage is given a platform name while a
 * display variable is set or cleared for the test, and has to return a Korean and an English line
 * that both name that variable.
 */
#include "app/DisplayLoss.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

using NamedCases::PrintTo;

struct QtLine {
    const char *name;
    const char *text;
    bool displayLoss;
};

class DisplayLossLine : public testing::TestWithParam<QtLine> {};

TEST_P(DisplayLossLine, IsRecognisedAsTheDisplayGoingAway)
{
    EXPECT_EQ(IsDisplayLoss(QString::fromUtf8(GetParam().text)), GetParam().displayLoss);
}

// Qt 6's own lines, as its platforms print them before they end the process.
INSTANTIATE_TEST_SUITE_P(
    QtLines, DisplayLossLine,
    testing::Values(QtLine{"X11ServerDied",
                           "The X11 connection broke (error 1). Did the X11 server die?", true},
                    QtLine{"X11WithReason", "The X11 connection broke: I/O error (code 1)", true},
                    QtLine{"WaylandCompositorDied",
                           "The Wayland connection broke. Did the Wayland compositor die?", true},
                    QtLine{"WaylandProtocolError",
                           "The Wayland connection experienced a fatal error: Protocol error",
                           true},
                    QtLine{"OtherWarning", "QStandardPaths: XDG_RUNTIME_DIR not set", false},
                    QtLine{"QuotedInTheMiddle", "a field held: The X11 connection broke", false}),
    NamedCases::CaseName);

// Sets a variable for one test and gives the caller's value back.
class VariableForTheTest {
public:
    // A null value means that the variable is to be unset for the test. The old value is copied
    // first, because changing the variable may invalidate what getenv returned.
    VariableForTheTest(const char *name, const char *value) : name_(name)
    {
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~VariableForTheTest()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object; the string literals used
    // here do.
    const char *name_;
    // Empty if the caller had no such variable, which differs from one set to an empty string.
    std::optional<std::string> old_;
};

struct LostDisplay {
    const char *platform;
    const char *variable;
    const char *value;
    // What both lines name.
    const char *named;
};

// Found by GoogleTest through the parameter's type, so a failure shows the platform.
void PrintTo(const LostDisplay &display, std::ostream *out)
{
    *out << display.platform;
}

class DisplayLossWords : public testing::TestWithParam<LostDisplay> {};

TEST_P(DisplayLossWords, NameTheDisplayInKoreanAndEnglish)
{
    // Named so that it lasts until the end of the test; an unnamed temporary would restore the
    // variable before the message is built.
    const VariableForTheTest variable(GetParam().variable, GetParam().value);
    const std::string message = DisplayLossMessage(QString::fromLatin1(GetParam().platform));

    // Splits at the first line break: the Korean line loses its own, and the English part keeps
    // the one that ends the message.
    const std::size_t firstEnd = message.find('\n');
    ASSERT_NE(firstEnd, std::string::npos) << message;
    const std::string korean = message.substr(0, firstEnd);
    const std::string english = message.substr(firstEnd + 1);
    EXPECT_TRUE(korean.starts_with("모로빈: ")) << message;
    EXPECT_NE(korean.find("끊어져"), std::string::npos) << message;
    EXPECT_NE(korean.find(GetParam().named), std::string::npos) << message;
    EXPECT_TRUE(english.starts_with("Morobin: ")) << message;
    EXPECT_NE(english.find("went away"), std::string::npos) << message;
    EXPECT_NE(english.find(GetParam().named), std::string::npos) << message;
    EXPECT_TRUE(english.ends_with(".\n")) << message;
    // The first line break in the English part must also be its last character, so a third line
    // fails here.
    EXPECT_EQ(english.find('\n'), english.size() - 1) << "more than two lines: " << message;
}

INSTANTIATE_TEST_SUITE_P(Platforms, DisplayLossWords,
                         testing::Values(LostDisplay{"xcb", "DISPLAY", ":7", "DISPLAY (:7)"},
                                         LostDisplay{"wayland", "WAYLAND_DISPLAY", "wayland-1",
                                                     "WAYLAND_DISPLAY (wayland-1)"},
                                         LostDisplay{"wayland-egl", "WAYLAND_DISPLAY", nullptr,
                                                     "WAYLAND_DISPLAY"}),
                         [](const testing::TestParamInfo<LostDisplay> &display) {
                             // GoogleTest allows no hyphen in a test's name, so "wayland-egl"
                             // becomes "waylandegl".
                             std::string name = display.param.platform;
                             std::erase(name, '-');
                             return name;
                         });

// Drawing into memory loses no display.
TEST(DisplayLossWords, NoneForAPlatformWithoutADisplayServer)
{
    EXPECT_EQ(DisplayLossMessage(QStringLiteral("offscreen")), "");
}

} // namespace
