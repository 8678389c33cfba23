#pragma once
// Whether a ball skin's palette reads well: the painted cells must stand out
// from the floor, and the floor from the walls, by a colour difference a
// player sees at a glance; and the walls, sides and tops, from the ground of
// every environment, so the board's edge never melts into the scenery. Differences are CIEDE2000 on CIE L*a*b* (D65),
// where about 2 is just noticeable and 20 is plainly a different colour.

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

inline constexpr double kReadableDifference = 20.0;

// One line per problem ("paintedCellColor and floorColor differ by 12.3,
// less than 20"; a gradient of fewer than 2 keys); empty when readable.
std::vector<std::string> PaletteProblems(const BallData& data);

// The ground an environment lays round the board: the tint of the highest
// surface among its side pieces' own parts (what the board's edge is seen
// against); none when they show no tinted surface.
std::optional<engine::ColorRGBA> GroundColor(const EnvironmentSkin& skin);
// wallColor and topColor against the ground, as PaletteProblems words them.
std::vector<std::string> GroundProblems(const BallData& data, engine::ColorRGBA ground);
