/*
 * Compares levels by the text of their floor. FloorBounds crops it, LevelShapeKey writes the crop
 * in eight orientations and keeps the smallest string, and FindRepeats looks each key up in a map
 * of those already met.
 */
#include "tools/levels/LevelShape.h"

#include <algorithm>
#include <map>

FloorBox FloorBounds(const RollerLevel& level) {
    const GridPos size = level.Size();
    // Starts inside out, so the first floor cell sets both corners and a level without floor keeps
    // hi.x at -1.
    FloorBox box{{size.x, size.y}, {-1, -1}};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (level.IsFloor({x, y})) {
                box.lo = {std::min(box.lo.x, x), std::min(box.lo.y, y)};
                box.hi = {std::max(box.hi.x, x), std::max(box.hi.y, y)};
            }
    return box;
}

std::string LevelShapeKey(const RollerLevel& level) {
    // Named copies, not a structured binding: clang 14 cannot capture one in a lambda.
    const FloorBox box = FloorBounds(level);
    const GridPos lo = box.lo, hi = box.hi;
    if (hi.x < 0) return "empty";
    const int w = hi.x - lo.x + 1, h = hi.y - lo.y + 1;
    auto floorAt = [&](int x, int y) { return level.IsFloor({lo.x + x, lo.y + y}); };

    std::string best;
    for (int orientation = 0; orientation < 8; ++orientation) {
        // The three bits combine freely, 0 to 7, into all eight orientations.
        const bool swap = orientation & 4, flipX = orientation & 1, flipY = orientation & 2;
        const int ow = swap ? h : w, oh = swap ? w : h;
        std::string key = std::to_string(ow) + "x" + std::to_string(oh) + ":";
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < ow; ++x) {
                // Goes from the drawn cell back to the source cell. The swap comes first, so the
                // flips use the unswapped `w` and `h`.
                int sx = swap ? y : x, sy = swap ? x : y;
                if (flipX) sx = w - 1 - sx;
                if (flipY) sy = h - 1 - sy;
                key += floorAt(sx, sy) ? '.' : '#';
            }
        if (best.empty() || key < best) best = std::move(key);
    }
    return best;
}

std::vector<LevelRepeat> FindRepeats(const std::vector<const RollerLevel*>& levels) {
    std::vector<LevelRepeat> repeats;
    std::map<std::string, int> firstWithShape;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) continue;
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first.
        const auto [it, added] = firstWithShape.emplace(LevelShapeKey(*levels[i]), static_cast<int>(i));
        if (!added) repeats.push_back({it->second, static_cast<int>(i)});
    }
    return repeats;
}
