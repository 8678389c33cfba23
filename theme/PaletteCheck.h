#pragma once
// Whether a ball skin's palette reads well: the painted cells must stand out
// from the floor, and the floor from the walls, by a colour difference a
// player sees at a glance. Differences are CIEDE2000 on CIE L*a*b* (D65),
// where about 2 is just noticeable and 20 is plainly a different colour.

#include <string>
#include <vector>

#include "engine/core/Math.h"

class BallData;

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
