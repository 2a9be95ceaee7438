#include "CaptionContrast.h"
#include "GameOnXvfb.h"
#include "WindowDesign.h"
#include "WindowQImage.h"

#include "toolkit/ReadableText.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using NamedCases::PrintTo;

// Each caption of the design that reads at less than the least contrast on
// its ground, with the contrast its pixels show; empty when all read.
std::vector<std::string> UnreadableCaptions(const WindowImage &shown)
{
    const QImage image = ToQImage(shown);
    std::vector<std::string> unreadable;
    for (const auto &[name, area] : WindowDesign::Game().Controls()) {
        if (!name.starts_with("Label"))
            continue;
        const double contrast =
            CaptionContrast(image, QRect(area.left, area.top, area.width, area.height));
        if (contrast < ReadableContrast)
            unreadable.push_back(name + " " + std::to_string(contrast) + ":1");
    }
    return unreadable;
}

// A place of the credits' memo below its text, which shows the ground of the
// scheme's fields: white in the default scheme, black in white on black.
Rgb FieldGround(const WindowImage &shown)
{
    const WindowDesign::Rect credits = WindowDesign::Game().Control("Memo2");
    return shown.At(credits.CentreX(), credits.Bottom() - 20);
}

enum class Scheme { Default, WhiteOnBlack };

struct SchemeCase {
    const char *name;
    // Whether the game starts under qt6ct, the platform theme that brings
    // the desktop's scheme; without it, the game has Qt's own palette.
    bool platformTheme;
    Scheme atStart;
    // A scheme that the desktop switches to while the game runs.
    std::optional<Scheme> switchedTo;
};

const SchemeCase SchemeCases[] = {
    {"DefaultScheme", false, Scheme::Default, std::nullopt},
    {"WhiteOnBlack", true, Scheme::WhiteOnBlack, std::nullopt},
    {"SwitchedToWhiteOnBlackWhileRunning", true, Scheme::Default, Scheme::WhiteOnBlack},
};

class DesktopSchemeTest : public GameOnXvfb, public testing::WithParamInterface<SchemeCase> {
protected:
    DesktopSchemeTest()
    {
        char pattern[] = "/tmp/morobin-scheme-XXXXXX";
        configuration = mkdtemp(pattern);
        std::filesystem::create_directory(configuration / "qt6ct");
    }
    ~DesktopSchemeTest() override { std::filesystem::remove_all(configuration); }

    // qt6ct's settings, which it reads at start and again a few seconds
    // after a file comes or goes in their folder, which it watches.
    void Choose(Scheme scheme)
    {
        const std::filesystem::path settings = configuration / "qt6ct" / "qt6ct.conf";
        const std::filesystem::path written = configuration / "qt6ct" / "written.conf";
        std::ofstream(written) << "[Appearance]\n"
                               << "color_scheme_path=" << MOROBIN_WHITE_ON_BLACK << "\n"
                               << "custom_palette="
                               << (scheme == Scheme::WhiteOnBlack ? "true" : "false") << "\n";
        std::filesystem::rename(written, settings);
    }

    std::vector<std::string> ThemeVariables() const
    {
        return {"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME=" + configuration.string()};
    }

    // The window once the scheme has reached it.
    WindowImage CaptureIn(const X11Window &window, Scheme scheme)
    {
        const Rgb ground = scheme == Scheme::WhiteOnBlack ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        const WindowImage shown = CaptureWhen(
            window, [&](const WindowImage &image) { return FieldGround(image) == ground; });
        EXPECT_EQ(FieldGround(shown), ground) << "the scheme did not reach the window in time";
        return shown;
    }

    std::filesystem::path configuration;
};

TEST_P(DesktopSchemeTest, EveryCaptionReadsOnItsGround)
{
    const SchemeCase &scheme = GetParam();
    std::vector<std::string> variables;
    if (scheme.platformTheme) {
        Choose(scheme.atStart);
        variables = ThemeVariables();
    }
    const std::optional<X11Window> window = StartGame({}, variables);
    ASSERT_TRUE(window);
    EXPECT_EQ(UnreadableCaptions(CaptureIn(*window, scheme.atStart)), std::vector<std::string>{});

    if (scheme.switchedTo) {
        Choose(*scheme.switchedTo);
        EXPECT_EQ(UnreadableCaptions(CaptureIn(*window, *scheme.switchedTo)),
                  std::vector<std::string>{})
            << "after the switch";
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, DesktopSchemeTest, testing::ValuesIn(SchemeCases),
                         NamedCases::CaseName);

} // namespace
