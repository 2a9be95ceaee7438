#include "GameOnXvfb.h"
#include "ScenePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Qt's own setting for a screen of twice the usual density: the design, laid
// out in pixels at 96 dpi, must come out twice as large in every direction.
constexpr int Scale = 2;

// Design coordinates times the scale, and at the sign's and the floor's edges
// the screen pixels on either side of them: the 1-pixel outline becomes two
// screen pixels wide, with the sky and the sign's yellow right beside it.
const PixelCase ScaledScene[] = {
    {"sky between the log and the captions", Scale * 230, Scale * 150, SkyBlue},
    {"sky right of the note", Scale * 650, Scale * 150, SkyBlue},
    {"sky under the captions", Scale * 500, Scale * 340, SkyBlue},
    {"sky left of the floor", Scale * 260, Scale * 500, SkyBlue},
    {"sky right of the floor", Scale * 740, Scale * 500, SkyBlue},
    {"sky left of the sign", Scale * 388 - 1, Scale * 392, SkyBlue},
    {"sign outline, left", Scale * 388, Scale * 392, Black},
    {"sign outline, left, second pixel", Scale * 388 + 1, Scale * 392, Black},
    {"sign inside its left outline", Scale * 388 + 2, Scale * 392, Yellow},
    {"sky above the sign", Scale * 490, Scale * 368 - 1, SkyBlue},
    {"sign outline, top", Scale * 490, Scale * 368, Black},
    {"sign outline, top, second pixel", Scale * 490, Scale * 368 + 1, Black},
    {"sign inside its top outline", Scale * 490, Scale * 368 + 2, Yellow},
    {"sign inside its right outline", Scale * 592 - 1, Scale * 392, Yellow},
    {"sign outline, right", Scale * 592, Scale * 392, Black},
    {"sky right of the sign", Scale * 593, Scale * 392, SkyBlue},
    {"sign below its text, over the floor", Scale * 490, Scale * 412, Yellow},
    {"sky left of the floor's outline", Scale * 304 - 1, Scale * 500, SkyBlue},
    {"floor outline, left", Scale * 304, Scale * 500, Black},
    {"floor outline, left, second pixel", Scale * 304 + 1, Scale * 500, Black},
};

struct Area {
    int left;
    int top;
    int width;
    int height;
};

// Areas given in design coordinates, for the checks of what lies inside them.
std::set<Rgb> ColoursIn(const WindowImage &image, const Area &area)
{
    return image.ColoursIn(Scale * area.left, Scale * area.top, Scale * area.width,
                           Scale * area.height);
}

// The sign's text ("쿠로딘 문구점") ends at its label's right edge, 552; an
// unscaled font would leave the right part of the doubled label empty.
constexpr Area SignTextEnd{540, 380, 12, 24};
// Between the text and the sign's right edge, clear of the rounded corners.
constexpr Area SignRightOfText{556, 376, 28, 32};
// The character's picture, a little inside its frame.
constexpr Area CharacterPicture{562, 498, 101, 93};
// Squares of the floor away from the sign and the picture.
constexpr Area FloorSquares[] = {{320, 440, 24, 24}, {420, 560, 24, 24}};

std::vector<std::string> ScaledSceneMismatches(const WindowImage &image)
{
    return PixelMismatches(image, ScaledScene);
}

class HighDensityScreenTest : public GameOnXvfb {
protected:
    void SetUp() override
    {
        setenv("QT_SCALE_FACTOR", std::to_string(Scale).c_str(), 1);
        GameOnXvfb::SetUp();
    }
    void TearDown() override
    {
        GameOnXvfb::TearDown();
        unsetenv("QT_SCALE_FACTOR");
    }
};

TEST_F(HighDensityScreenTest, OpensAtTwiceItsDesignedPlaceAndSize)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);

    EXPECT_EQ(window->Position(), std::make_pair(Scale * 185, Scale * 129));
    EXPECT_EQ(window->ClientSize(), std::make_pair(Scale * 1154, Scale * 651));
}

TEST_F(HighDensityScreenTest, DrawsTheSkyTheSignAndTheFloorAtTwiceTheirCoordinates)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);

    const WindowImage image = CaptureWhen(
        *window, [](const WindowImage &shown) { return ScaledSceneMismatches(shown).empty(); });

    EXPECT_EQ(ScaledSceneMismatches(image), std::vector<std::string>{});
}

// What differs from the scaled sign text, picture and hatch, one line per
// area; empty when the window shows them all.
std::vector<std::string> ScaledContentMismatches(const WindowImage &image)
{
    std::vector<std::string> mismatches;
    if (ColoursIn(image, SignTextEnd) == std::set<Rgb>{Yellow})
        mismatches.push_back("the sign's text does not reach twice its designed width");
    if (ColoursIn(image, SignRightOfText) != std::set<Rgb>{Yellow})
        mismatches.push_back("the sign right of its text is not plain yellow");
    if (ColoursIn(image, CharacterPicture).contains(Lime))
        mismatches.push_back("the character's picture does not fill twice its frame");
    for (const Area &square : FloorSquares)
        if (ColoursIn(image, square) != std::set<Rgb>{Lime, SkyBlue})
            mismatches.push_back("the floor square at " + std::to_string(square.left) + "," +
                                 std::to_string(square.top) + " is not lime over sky blue");
    return mismatches;
}

TEST_F(HighDensityScreenTest, ScalesTheSignTextThePictureAndTheHatchAlike)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    // The picture is decoded at its first paint, and a window not yet painted
    // is black: only the whole scene shows that the painting is done.
    const WindowImage image = CaptureWhen(*window, [](const WindowImage &shown) {
        return ScaledSceneMismatches(shown).empty() && ScaledContentMismatches(shown).empty();
    });

    EXPECT_EQ(ScaledSceneMismatches(image), std::vector<std::string>{});
    EXPECT_EQ(ScaledContentMismatches(image), std::vector<std::string>{});
}

} // namespace
