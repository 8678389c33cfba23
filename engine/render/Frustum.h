#pragma once
// The six planes of a camera's view, taken from its view-projection matrix,
// to skip what cannot show: a sphere wholly outside any plane is not drawn.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Matrix4.h"

namespace engine {

struct Frustum {
    struct Plane {
        Vec3 normal;  // unit, pointing into the view
        float distance = 0;
    };
    std::array<Plane, 6> planes;  // left, right, bottom, top, near, far

    // Clip space of GL: x, y and z from -1 to 1.
    static Frustum FromViewProjection(const Mat4& viewProjection);
    // False only when the sphere lies wholly outside one of the planes.
    bool MayShowSphere(Vec3 centre, float radius) const;
};

// The sphere round a mesh's vertices in its own space (centre of the box round them).
struct BoundingSphere {
    Vec3 centre;
    float radius = 0;
};
BoundingSphere BoundsOf(const std::vector<Vec3>& vertices);

}  // namespace engine
