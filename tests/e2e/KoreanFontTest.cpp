// Where fontconfig knows no font that can show Korean, every text of the
// game is boxes: the game says so, naming the package that brings one, and
// starts all the same.

#include "GameOnXvfb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr const char *Warning = "fonts-nanum";

class KoreanFont : public GameOnXvfb {
protected:
    KoreanFont()
    {
        char pattern[] = "/tmp/morobin-fonts-XXXXXX";
        folder = mkdtemp(pattern);
        // DejaVu comes with fontconfig itself and has no Korean glyph.
        std::ofstream(folder + "/fonts.conf")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>"
            << folder << "/cache</cachedir></fontconfig>\n";
    }
    ~KoreanFont() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

TEST_F(KoreanFont, NoneInstalledIsSaidOnStderrAndTheGameStarts)
{
    ASSERT_TRUE(StartGame({}, {"FONTCONFIG_FILE=" + folder + "/fonts.conf"}));
    const std::string errors = Game().Errors();
    EXPECT_NE(errors.find(std::string("모로빈: ")), std::string::npos) << errors;
    EXPECT_NE(errors.find(std::string("Morobin: no installed font can show Korean")),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find(Warning), std::string::npos) << errors;
    EXPECT_FALSE(Game().WaitForExit(std::chrono::milliseconds(0)));
}

TEST_F(KoreanFont, InstalledIsNotMentioned)
{
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Game().Errors().find(Warning), std::string::npos) << Game().Errors();
}

} // namespace
