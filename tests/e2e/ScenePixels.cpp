/*
 * Checks a picture of the window against colours expected at places worked out from the design's
 * controls. Single points cover the sky, the sign and the outlines; two squares of floor are
 * searched whole, since a hatch cannot be judged from one pixel. Places are computed in design
 * pixels and multiplied by the scale just before the image is read. Mismatches are gathered as
 * text rather than stopping at the first, so one run reports every place that differs.
 */
#include "ScenePixels.h"

#include <optional>
#include <sstream>
#include <string>

namespace {

// The midpoint in whole pixels, in either order of the arguments; an odd sum loses its half, so 10
// and 15 give 12.
int Between(int one, int other)
{
    return (one + other) / 2;
}

// Squares of the floor, of a side that holds both the hatch's lines and its
// gaps, away from the sign and the character's picture.
std::vector<Area> FloorHatchSquares()
{
    constexpr int Side = 24;
    const WindowDesign &design = WindowDesign::Game();
    const Area floor = design.Control("Shape2");
    const Area sign = design.Control("Shape1");
    const Area picture = design.Control("Image1");
    // Centres the squares in the strip of floor below the sign. They stay inside the floor only
    // while that strip is at least Side high.
    const int top = Between(sign.Bottom(), floor.Bottom()) - Side / 2;
    // The half-side inset keeps the first square off the floor's black outline, which would add a
    // third colour to it.
    return {{floor.left + Side / 2, top, Side, Side},
            {Between(sign.left, picture.left) - Side / 2, top, Side, Side}};
}

// Moves the point only: at scale 2, design pixel 10,20 becomes screen pixel 20,40, the corner of a
// two-by-two block.
PixelCase Scaled(PixelCase pixel, int scale)
{
    pixel.x *= scale;
    pixel.y *= scale;
    return pixel;
}

// Size grows along with position, so a 24-pixel square at scale 2 covers 48 screen pixels a side.
Area Scaled(Area area, int scale)
{
    return {scale * area.left, scale * area.top, scale * area.width, scale * area.height};
}

// A row or column of the square, in screen pixels, that is lime all across.
std::optional<std::string> StraightHatchLine(const WindowImage &image, const Area &square,
                                             int scale)
{
    const Area scaled = Scaled(square, scale);
    const auto limeAcross = [&](int x, int y, int dx, int dy, int length) {
        for (int step = 0; step < length; ++step) {
            if (image.At(x + step * dx, y + step * dy) != Lime)
                return false;
        }
        return true;
    };
    // Rows are tried before columns and the first hit returns, so a square yields at most one such
    // message.
    for (int y = scaled.top; y < scaled.Bottom(); ++y) {
        if (limeAcross(scaled.left, y, 1, 0, scaled.width))
            return "floor square at " + std::to_string(scaled.left) + "," +
                   std::to_string(scaled.top) + ": row " + std::to_string(y) +
                   " lime all across, a square grid instead of a diagonal hatch";
    }
    for (int x = scaled.left; x < scaled.Right(); ++x) {
        if (limeAcross(x, scaled.top, 0, 1, scaled.height))
            return "floor square at " + std::to_string(scaled.left) + "," +
                   std::to_string(scaled.top) + ": column " + std::to_string(x) +
                   " lime all across, a square grid instead of a diagonal hatch";
    }
    return std::nullopt;
}

} // namespace

std::vector<PixelCase> SteadyScenePixels()
{
    const WindowDesign &design = WindowDesign::Game();
    const Area log = design.Control("Memo1");
    const Area credits = design.Control("Memo2");
    const Area note = design.Control("Label7");
    const Area firstCount = design.Control("Label8");
    const Area lastCount = design.Control("Label11");
    const Area sign = design.Control("Shape1");
    const Area signText = design.Control("Label1");
    const Area floor = design.Control("Shape2");
    // This row lies below the note and above the first count, so the two sky points that use it
    // miss both captions.
    const int underTheNote = Between(note.Bottom(), firstCount.top);
    return {
        {"sky between the log and the captions", Between(log.Right(), firstCount.left),
         underTheNote, SkyBlue},
        {"sky right of the note", Between(note.Right(), credits.left), underTheNote, SkyBlue},
        {"sky under the captions", sign.CentreX(), Between(lastCount.Bottom(), sign.top), SkyBlue},
        {"sky left of the floor", Between(log.Right(), floor.left), floor.CentreY(), SkyBlue},
        {"sky right of the floor", Between(floor.Right(), credits.left), floor.CentreY(), SkyBlue},
        {"sign left of its text", Between(sign.left, signText.left), signText.CentreY(), Yellow},
        {"sign right of its text", Between(signText.Right(), sign.Right()), signText.CentreY(),
         Yellow},
        {"sign above its text", sign.CentreX(), Between(sign.top, signText.top), Yellow},
        {"sign below its text, over the floor", sign.CentreX(),
         Between(signText.Bottom(), sign.Bottom()), Yellow},
        {"sign outline, top", sign.CentreX(), sign.top, Black},
        {"floor outline, left", floor.left, floor.CentreY(), Black},
    };
}

// Coordinates are used as they come, so for a scaled screen the caller must scale the cases first.
std::vector<std::string> PixelMismatches(const WindowImage &image,
                                         std::span<const PixelCase> pixels)
{
    std::vector<std::string> mismatches;
    for (const PixelCase &pixel : pixels) {
        const Rgb seen = image.At(pixel.x, pixel.y);
        if (seen != pixel.colour) {
            std::ostringstream line;
            line << pixel.where << " at " << pixel.x << "," << pixel.y << ": " << seen
                 << " instead of " << pixel.colour;
            mismatches.push_back(line.str());
        }
    }
    return mismatches;
}

std::vector<std::string> SceneMismatches(const WindowImage &image, int scale)
{
    std::vector<PixelCase> pixels = SteadyScenePixels();
    for (PixelCase &pixel : pixels)
        pixel = Scaled(pixel, scale);
    std::vector<std::string> mismatches = PixelMismatches(image, pixels);
    // The hatch: lime lines and sky-blue gaps, and nothing else; the lines
    // cross diagonally, so no row or column of a square is lime all across,
    // as in a square grid.
    const std::set<Rgb> hatch{Lime, SkyBlue};
    // The squares stay in design pixels here because both helpers scale them; scaling them
    // beforehand would apply the factor twice.
    for (const Area &square : FloorHatchSquares()) {
        if (const std::optional<std::string> line = StraightHatchLine(image, square, scale))
            mismatches.push_back(*line);
        const std::set<Rgb> seen = ColoursIn(image, square, scale);
        // Equality catches a missing colour as well as a foreign one: a plain sky-blue square
        // passes the line check but fails here.
        if (seen != hatch) {
            std::ostringstream line;
            line << "floor square at " << scale * square.left << "," << scale * square.top
                 << ": colours";
            for (const Rgb &colour : seen)
                line << " " << colour;
            line << " instead of " << Lime << " lines over " << SkyBlue;
            mismatches.push_back(line.str());
        }
    }
    return mismatches;
}

// Looks at every screen pixel of the scaled area, not just the corner of each design pixel, so a
// stray colour inside a block shows up too.
std::set<Rgb> ColoursIn(const WindowImage &image, const Area &area, int scale)
{
    const Area scaled = Scaled(area, scale);
    return image.ColoursIn(scaled.left, scaled.top, scaled.width, scaled.height);
}
