/*
 * Tests spheres and oriented boxes for overlap and computes their axis-aligned bounds. The
 * comparisons are strict, so shapes that merely touch do not overlap. Box rotations are turned
 * into three axes, which both the box-box test and the box bounds project onto; this relies on
 * unit rotations and half sizes that are not negative.
 */
#include "engine/physics/Overlap.h"

#include <cmath>

namespace engine {
namespace {

struct Axes {
    Vec3 a[3];
};

Axes AxesOf(const Quat& q) { return {{q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()}}; }

// x, y or z by index.
float Coordinate(const Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

// Compares squared lengths, which avoids a square root.
bool Overlaps(const WorldSphere& a, const WorldSphere& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() < r * r;
}

bool Overlaps(const WorldSphere& s, const WorldBox& b) {
    // The sphere's centre in the box's frame, then the closest point of the box to it.
    Vec3 local = b.rotation.Inverse() * (s.center - b.center);
    // Clamping leaves a centre inside the box where it is, giving distance 0. With half sizes of 1
    // and a local centre of (3, 0, 0), the closest point is (1, 0, 0), so a radius of 2 touches
    // without overlapping.
    Vec3 closest{std::clamp(local.x, -b.halfSize.x, b.halfSize.x), std::clamp(local.y, -b.halfSize.y, b.halfSize.y),
                 std::clamp(local.z, -b.halfSize.z, b.halfSize.z)};
    return (local - closest).SqrMagnitude() < s.radius * s.radius;
}

bool Overlaps(const WorldBox& a, const WorldBox& b) {
    // Separating axis test over the 3 + 3 face normals and their 9 cross products.
    const Axes A = AxesOf(a.rotation), B = AxesOf(b.rotation);
    const Vec3 d = b.center - a.center;
    float R[3][3], absR[3][3], absRe[3][3];
    // Edge axes of near-parallel edges degenerate to zero; the padding keeps
    // them from reporting a separation that is not there.
    constexpr float EPS = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vec3::Dot(A.a[i], B.a[j]);
            absR[i][j] = std::fabs(R[i][j]);
            absRe[i][j] = absR[i][j] + EPS;
        }
    // The offset in a's axes; R likewise holds b's axes as seen from a, so the rest works in a's
    // frame.
    const float t[3] = {Vec3::Dot(d, A.a[0]), Vec3::Dot(d, A.a[1]), Vec3::Dot(d, A.a[2])};
    auto ea = [&](int i) { return Coordinate(a.halfSize, i); };
    auto eb = [&](int i) { return Coordinate(b.halfSize, i); };

    // Face axes use the unpadded values, so touching faces count as apart: half sizes of 0.5 at
    // distance 1 give 1 >= 0.5 + 0.5.
    for (int i = 0; i < 3; ++i) {
        float rb = eb(0) * absR[i][0] + eb(1) * absR[i][1] + eb(2) * absR[i][2];
        if (std::fabs(t[i]) >= ea(i) + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea(0) * absR[0][j] + ea(1) * absR[1][j] + ea(2) * absR[2][j];
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) >= ra + eb(j)) return false;
    }
    // The axis is a's edge i crossed with b's edge j. It is not normalized, but its length scales
    // both sides of the comparison equally. Each box's own edge along the cross product adds
    // nothing, so two half sizes remain per box.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea(i1) * absRe[i2][j] + ea(i2) * absRe[i1][j];
            float rb = eb(j1) * absRe[i][j2] + eb(j2) * absRe[i][j1];
            float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tl) >= ra + rb) return false;
        }
    }
    return true;
}

Aabb BoundsOf(const WorldSphere& s) {
    Vec3 r{s.radius, s.radius, s.radius};
    return {s.center - r, s.center + r};
}

// Each world extent sums what the three box axes reach in that direction. A cube with half sizes
// of 1 turned 45 degrees about y gets about 1.414 in x and z, and stays 1 in y.
Aabb BoundsOf(const WorldBox& b) {
    const Axes A = AxesOf(b.rotation);
    Vec3 e;
    e.x = std::fabs(A.a[0].x) * b.halfSize.x + std::fabs(A.a[1].x) * b.halfSize.y + std::fabs(A.a[2].x) * b.halfSize.z;
    e.y = std::fabs(A.a[0].y) * b.halfSize.x + std::fabs(A.a[1].y) * b.halfSize.y + std::fabs(A.a[2].y) * b.halfSize.z;
    e.z = std::fabs(A.a[0].z) * b.halfSize.x + std::fabs(A.a[1].z) * b.halfSize.y + std::fabs(A.a[2].z) * b.halfSize.z;
    return {b.center - e, b.center + e};
}

}  // namespace engine
