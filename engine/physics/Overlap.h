#pragma once
// Overlap tests between trigger shapes in world space. Shapes that only touch
// do not overlap: on a grid of unit cells, neighbours' volumes sized to their
// cells meet at the shared edge without firing.

#include "engine/core/Math.h"

namespace engine {

struct WorldSphere {
    Vec3 center;
    float radius = 0;
};

// An oriented box: centre, rotation and half sizes along its own axes.
struct WorldBox {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
};

struct Aabb {
    Vec3 min, max;
    bool Overlaps(const Aabb& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

bool Overlaps(const WorldSphere& a, const WorldSphere& b);
bool Overlaps(const WorldSphere& a, const WorldBox& b);
bool Overlaps(const WorldBox& a, const WorldBox& b);

Aabb BoundsOf(const WorldSphere& s);
Aabb BoundsOf(const WorldBox& b);

}  // namespace engine
