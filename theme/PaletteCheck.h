#pragma once
// Whether a ball skin's palette reads well: the painted cells must stand out
// from the floor, and the floor from the walls, by a colour difference a
// player sees at a glance; and the walls, sides and tops, from the ground of
// every environment, so the board's edge never melts into the scenery. Differences are CIEDE2000 on CIE L*a*b* (D65),
// where about 2 is just noticeable and 20 is plainly a different colour.
// Painted cells and floor must also differ that much as players without one
// kind of cone see them: protanopia, deuteranopia and tritanopia, simulated
// at full severity with the matrices of Machado, Oliveira and Fernandes
// (2009) on linear RGB.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class BallData;
class EnvironmentSkin;

struct Lab {
    double L = 0, a = 0, b = 0;
};

// An sRGB colour (alpha ignored) in CIE L*a*b* under D65.
Lab ToLab(engine::ColorRGBA srgb);
double CIEDE2000(const Lab& x, const Lab& y);
double ColorDifference(engine::ColorRGBA x, engine::ColorRGBA y);

enum class ColourVision { Protanopia, Deuteranopia, Tritanopia };
const char* ColourVisionName(ColourVision vision);
// The sRGB colour as a player with `vision` sees it (alpha kept).
engine::ColorRGBA SimulateColourVision(engine::ColorRGBA srgb, ColourVision vision);

inline constexpr double kReadableDifference = 20.0;

// One line per problem ("paintedCellColor and floorColor differ by 12.3,
// less than 20"; "... by 17.9 under deuteranopia, ..."; a gradient of fewer
// than 2 keys); empty when readable. A pair that fails in full colour
// vision is not named again for each deficiency.
std::vector<std::string> PaletteProblems(const BallData& data);

// The ground an environment lays round the board: the tint of the highest
// surface among its side pieces' own parts (what the board's edge is seen
// against); none when they show no tinted surface.
std::optional<engine::ColorRGBA> GroundColor(const EnvironmentSkin& skin);
// wallColor and topColor against the ground, as PaletteProblems words them.
std::vector<std::string> GroundProblems(const BallData& data, engine::ColorRGBA ground);
