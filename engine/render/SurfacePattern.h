#pragma once
// Procedural surface patterns painted into textures, so a content file can
// dress a mesh in stripes or dots without any picture file. Patterns are
// laid out in a mesh's uv square: u runs once around a round shape, v from
// its bottom to its top (the sphere's poles). Every pattern repeats a whole
// number of times in u, so it meets itself without a seam.
//
//   SurfacePattern p{PatternKind::Stripes, {red, white}, 6};
//   material->SetMainTexture(MakePatternTexture(p));

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

enum class PatternKind {
    Solid,     // the first colour everywhere
    Stripes,   // `repeat` bands across v (rings round a ball), colours in turn
    Segments,  // `repeat` wedges round u (a beach ball), colours in turn
    Checks,    // `repeat` squares round u, half as many up v, colours in turn
    Dots,      // the first colour with round dots of the others, `repeat` round u
    Tiles,     // the first colour with square tiles of the others in rows (windows), `repeat` round u
    TwoTone,   // the first colour on one half round u, the second on the other
};

struct SurfacePattern {
    PatternKind kind = PatternKind::Solid;
    std::vector<ColorRGBA> colors{ColorRGBA::White()};
    int repeat = 4;
    float dotSize = 0.6f;  // a dot's diameter or a tile's side as a share of its cell
    int size = 64;         // texture width and height in pixels

    // The content names: "solid", "stripes", "segments", "checks", "dots", "tiles", "two-tone".
    static std::optional<PatternKind> ParseKind(std::string_view name);
    static const std::vector<std::string_view>& KindNames();
    // How many colours the kind needs at least (1 for solid, else 2).
    static size_t MinColors(PatternKind kind);

    // What makes the pattern unusable, or empty: too few colours, a repeat
    // below 1, a size outside 4 to 1024, or wedges or checks whose colours
    // would not meet themselves round u (repeat not a multiple of them).
    std::string Problem() const;

    // The colour at a point of the uv square (no smoothing).
    ColorRGBA Sample(Vec2 uv) const;
};

// A size x size texture of the pattern, each pixel the average of 4 x 4
// samples so edges stay smooth, wrapping in both directions. Its pixels are
// painted when first drawn or read (Texture2D::Painted).
std::shared_ptr<Texture2D> MakePatternTexture(const SurfacePattern& pattern);

}  // namespace engine
