#include "GameOnXvfb.h"
#include "ScenePixels.h"
#include "WindowDesign.h"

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

// At the sign's and the floor's edges, the screen pixels on either side of
// them: the 1-pixel outline becomes two screen pixels wide, with the sky and
// the sign's yellow right beside it.
std::vector<PixelCase> ScaledEdges()
{
    const WindowDesign &design = WindowDesign::Game();
    const Area sign = design.Control("Shape1");
    const Area signText = design.Control("Label1");
    const Area floor = design.Control("Shape2");
    const int signLeft = Scale * sign.left;
    const int signTop = Scale * sign.top;
    const int signRight = Scale * (sign.Right() - 1);
    const int signMiddle = Scale * signText.CentreY();
    const int signCentre = Scale * sign.CentreX();
    const int floorLeft = Scale * floor.left;
    const int floorMiddle = Scale * floor.CentreY();
    return {
        {"sky left of the sign", signLeft - 1, signMiddle, SkyBlue},
        {"sign outline, left", signLeft, signMiddle, Black},
        {"sign outline, left, second pixel", signLeft + 1, signMiddle, Black},
        {"sign inside its left outline", signLeft + 2, signMiddle, Yellow},
        {"sky above the sign", signCentre, signTop - 1, SkyBlue},
        {"sign outline, top", signCentre, signTop, Black},
        {"sign outline, top, second pixel", signCentre, signTop + 1, Black},
        {"sign inside its top outline", signCentre, signTop + 2, Yellow},
        {"sign inside its right outline", signRight - 1, signMiddle, Yellow},
        {"sign outline, right", signRight, signMiddle, Black},
        {"sky right of the sign", signRight + 2, signMiddle, SkyBlue},
        {"sky left of the floor's outline", floorLeft - 1, floorMiddle, SkyBlue},
        {"floor outline, left", floorLeft, floorMiddle, Black},
        {"floor outline, left, second pixel", floorLeft + 1, floorMiddle, Black},
    };
}

std::vector<std::string> ScaledSceneMismatches(const WindowImage &image)
{
    std::vector<std::string> mismatches = SceneMismatches(image, Scale);
    for (std::string &mismatch : PixelMismatches(image, ScaledEdges()))
        mismatches.push_back(std::move(mismatch));
    return mismatches;
}

class HighDensityScreenTest : public GameOnXvfb {
protected:
    HighDensityScreenTest()
        : GameOnXvfb({.screen = XvfbServer::LargeScreen,
                      .scaleFactor = std::to_string(Scale),
                      .windowManager = false})
    {}
};

TEST_F(HighDensityScreenTest, OpensAtTwiceItsDesignedPlaceAndSize)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);

    const WindowDesign::Rect design = WindowDesign::Game().Window();
    // As long as the designed window, twice its size, lies on the screen.
    ASSERT_LE(Scale * (design.top + design.height), XvfbServer::LargeScreen.height)
        << "the design no longer fits the test's screen at twice its size";
    EXPECT_EQ(window->Position(), std::make_pair(Scale * design.left, Scale * design.top));
    EXPECT_EQ(window->ClientSize(), std::make_pair(Scale * design.width, Scale * design.height));
}

TEST_F(HighDensityScreenTest, DrawsTheSkyTheSignAndTheFloorAtTwiceTheirCoordinates)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);

    EXPECT_EQ(ScaledSceneMismatches(CapturePainted(*window)), std::vector<std::string>{});
}

// What differs from the scaled sign text and picture, one line per area;
// empty when the window shows them all.
std::vector<std::string> ScaledContentMismatches(const WindowImage &image)
{
    const WindowDesign &design = WindowDesign::Game();
    const Area sign = design.Control("Shape1");
    const Area signText = design.Control("Label1");
    const Area picture = design.Control("Image1");
    // The sign's text ("쿠로딘 문구점") ends at its label's right edge; an
    // unscaled font would leave the right part of the doubled label empty.
    const Area textEnd{signText.Right() - 12, signText.top + 2, 12, 24};
    // Between the text and the sign's right edge, clear of the rounded
    // corners.
    const Area rightOfText{signText.Right() + 4, sign.top + 8, 28, 32};
    // The character's picture, a little inside its frame.
    const Area pictureInside{picture.left + 2, picture.top + 2, picture.width - 4,
                             picture.height - 4};

    std::vector<std::string> mismatches;
    if (ColoursIn(image, textEnd, Scale) == std::set<Rgb>{Yellow})
        mismatches.push_back("the sign's text does not reach twice its designed width");
    if (ColoursIn(image, rightOfText, Scale) != std::set<Rgb>{Yellow})
        mismatches.push_back("the sign right of its text is not plain yellow");
    if (ColoursIn(image, pictureInside, Scale).contains(Lime))
        mismatches.push_back("the character's picture does not fill twice its frame");
    return mismatches;
}

TEST_F(HighDensityScreenTest, ScalesTheSignTextThePictureAndTheHatchAlike)
{
    const std::optional<X11Window> window = StartGame();
    ASSERT_TRUE(window);
    // The picture is decoded and drawn in the window's first paint.
    const WindowImage image = CapturePainted(*window);

    EXPECT_EQ(ScaledSceneMismatches(image), std::vector<std::string>{});
    EXPECT_EQ(ScaledContentMismatches(image), std::vector<std::string>{});
}

} // namespace
