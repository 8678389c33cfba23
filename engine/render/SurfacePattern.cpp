/*
 * Sample turns a pattern description and one uv point into a colour, and MakePatternTexture
 * averages many such samples into each pixel. Sample keeps no state and falls back to white, a
 * repeat of 1 or the first colour where the description falls short, so it still gives a colour
 * for patterns that Problem rejects. One table serves both parsing the kind names and listing
 * them.
 */
#include "engine/render/SurfacePattern.h"

#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct KindName {
    std::string_view name;
    PatternKind kind;
};

// A new kind needs an entry here to be parsed and listed; KindNames keeps this order.
constexpr KindName kKinds[] = {
    {"solid", PatternKind::Solid}, {"stripes", PatternKind::Stripes}, {"segments", PatternKind::Segments},
    {"checks", PatternKind::Checks}, {"dots", PatternKind::Dots},     {"tiles", PatternKind::Tiles},
    {"two-tone", PatternKind::TwoTone},
};

// Which band of `count` equal bands over 0..1 holds t.
int Band(float t, int count) { return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count))), 0, count - 1); }

}  // namespace

std::optional<PatternKind> SurfacePattern::ParseKind(std::string_view name) {
    for (const KindName& k : kKinds)
        if (k.name == name) return k.kind;
    return std::nullopt;
}

const std::vector<std::string_view>& SurfacePattern::KindNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const KindName& k : kKinds) out.push_back(k.name);
        return out;
    }();
    return names;
}

size_t SurfacePattern::MinColors(PatternKind kind) { return kind == PatternKind::Solid ? 1 : 2; }

std::string SurfacePattern::Problem() const {
    if (colors.size() < MinColors(kind)) return "needs at least " + std::to_string(MinColors(kind)) + " colours";
    if (repeat < 1) return "repeat must be 1 or more";
    if (size < 4 || size > 1024) return "size must be 4 to 1024 pixels";
    const bool alternates = kind == PatternKind::Segments || kind == PatternKind::Checks;
    // With repeat 4 and 3 colours the wedges run 0, 1, 2, 0, so the last meets the first in the
    // same colour. The colour count was checked above, so the remainder never divides by zero.
    if (alternates && repeat % static_cast<int>(colors.size()) != 0)
        return "repeat " + std::to_string(repeat) + " is not a multiple of the " + std::to_string(colors.size()) +
               " colours, so the pattern shows a seam";
    return {};
}

ColorRGBA SurfacePattern::Sample(Vec2 uv) const {
    if (colors.empty()) return ColorRGBA::White();
    const int n = static_cast<int>(colors.size());
    const int r = std::max(1, repeat);
    auto pick = [&](int index) { return colors[static_cast<size_t>(((index % n) + n) % n)]; };
    // Only the fraction counts: 1.25 becomes 0.25 and -0.25 becomes 0.75. A tiny negative value
    // can round to exactly 1, which Band clamps to the last band.
    const float u = uv.x - std::floor(uv.x);
    const float v = uv.y - std::floor(uv.y);
    switch (kind) {
        case PatternKind::Solid:
            return colors[0];
        case PatternKind::Stripes:
            return pick(Band(v, r));
        case PatternKind::Segments:
            return pick(Band(u, r));
        case PatternKind::Checks:
            // Adding the two bands moves the colours on by one per row. With repeat 4 and 2
            // colours, the point (0.6, 0.6) lies in bands 2 and 1, so it takes colour 3 % 2 = 1.
            return pick(Band(u, r) + Band(v, std::max(1, r / 2)));
        case PatternKind::TwoTone:
            return pick(u < 0.5f ? 0 : 1);
        case PatternKind::Dots: {
            // Cells about square on a ball: half as many rows as columns,
            // every other row shifted by half a cell.
            const int rows = std::max(1, r / 2);
            const int row = Band(v, rows);
            const float shift = (row % 2) * 0.5f;
            const float cu = u * static_cast<float>(r) + shift;
            const int column = static_cast<int>(std::floor(cu));
            // Offsets from the cell's centre in units of the cell, -0.5 to 0.5. With repeat 6, the
            // point (0.5, 0.5) falls in row 1, shifted to 3.5, so it is the exact centre of column
            // 3.
            const float du = cu - static_cast<float>(column) - 0.5f;
            const float dv = v * static_cast<float>(rows) - static_cast<float>(row) - 0.5f;
            const float radius = 0.5f * Mathf::Clamp01(dotSize);
            // Using >= makes a dotSize of 0 draw no dots at all, and the n < 2 test keeps the next
            // line from taking a remainder by zero.
            if (du * du + dv * dv >= radius * radius || n < 2) return colors[0];
            return colors[static_cast<size_t>(1 + (((column + row) % (n - 1)) + (n - 1)) % (n - 1))];
        }
        case PatternKind::Tiles: {
            const int rows = std::max(1, r / 2);
            const float cu = u * static_cast<float>(r), cv = v * static_cast<float>(rows);
            const int column = Band(u, r), row = Band(v, rows);
            const float du = std::fabs(cu - static_cast<float>(column) - 0.5f);
            const float dv = std::fabs(cv - static_cast<float>(row) - 0.5f);
            const float half = 0.5f * Mathf::Clamp01(dotSize);
            if (du >= half || dv >= half || n < 2) return colors[0];
            // Colour 0 is the ground, so tiles pick from the other n - 1: with 4 colours, column 2
            // and row 1 give 17 % 3 = 2, hence colour 3.
            return colors[static_cast<size_t>(1 + (column * 7 + row * 3) % (n - 1))];
        }
    }
    return colors[0];
}

std::shared_ptr<Texture2D> MakePatternTexture(const SurfacePattern& pattern) {
    // The painter holds its own copy of the pattern, so it can run after the caller's is changed
    // or gone.
    const int size = std::max(1, pattern.size);
    // Painted when first drawn or read: a run that never draws it skips the work.
    auto texture = Texture2D::Painted(size, size, [pattern, size](Texture2D& t) {
        constexpr int kSamples = 4;
        // Distance between sample points: at size 64 there are 256 per side, and the half added
        // below puts each in the middle of its sub-square.
        const float step = 1.0f / static_cast<float>(size * kSamples);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                ColorRGBA sum{0, 0, 0, 0};
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const Vec2 uv{(static_cast<float>(x * kSamples + sx) + 0.5f) * step,
                                      (static_cast<float>(y * kSamples + sy) + 0.5f) * step};
                        const ColorRGBA c = pattern.Sample(uv);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                    }
                }
                const float k = 1.0f / static_cast<float>(kSamples * kSamples);
                t.SetPixel(x, y, {sum.r * k, sum.g * k, sum.b * k, sum.a * k});
            }
        }
    });
    // Neither setter touches pixels, so the texture stays unpainted. Repeat lets bilinear
    // filtering blend across the u seam.
    texture->SetWrap(WrapMode::Repeat);
    texture->SetFilter(FilterMode::Bilinear);
    return texture;
}

}  // namespace engine
