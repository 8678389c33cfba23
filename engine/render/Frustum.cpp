/*
 * Derives view planes from a matrix and tests bounding spheres against them, erring towards
 * drawing: a sphere near a corner of the view can pass although nothing of it shows.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // A point p is inside when -w <= x, y, z <= w: each plane is row 3 plus
    // or minus row 0, 1 or 2 of the matrix.
    auto row = [&](int r) { return std::array<float, 4>{m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)}; };
    const auto w = row(3);
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        const auto axis = row(i / 2);
        // Even i gives the lower bound and odd i the upper: i = 0 is x >= -w, i = 1 is x <= w.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        Vec3 n{w[0] + sign * axis[0], w[1] + sign * axis[1], w[2] + sign * axis[2]};
        float d = w[3] + sign * axis[3];
        const float length = n.Magnitude();
        if (length > 0) {
            // With a unit normal, dot plus distance is a true distance, which MayShowSphere can
            // compare with a radius.
            n = n / length;
            d /= length;
        }
        f.planes[static_cast<size_t>(i)] = {n, d};
    }
    return f;
}

bool Frustum::MayShowSphere(Vec3 centre, float radius) const {
    for (const Plane& p : planes)
        if (Vec3::Dot(p.normal, centre) + p.distance < -radius) return false;
    return true;
}

BoundingSphere BoundsOf(const std::vector<Vec3>& vertices) {
    if (vertices.empty()) return {};
    Vec3 lo = vertices.front(), hi = vertices.front();
    for (Vec3 v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    BoundingSphere s{(lo + hi) * 0.5f, 0};
    // Measured to the farthest vertex, not the box's corner: a ball of diameter 1 gets about 0.5
    // instead of 0.87.
    for (Vec3 v : vertices) s.radius = std::max(s.radius, (v - s.centre).Magnitude());
    return s;
}

}  // namespace engine
