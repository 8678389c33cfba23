#pragma once
// A 4 x 4 float matrix, column-major (m[column * 4 + row]) as GL takes it.
// Points are columns: world = M * local.

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float At(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
    const float* Data() const { return m.data(); }

    Mat4 operator*(const Mat4& o) const;
    // With w = 1, then divided by the resulting w when it is not 0 or 1.
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;  // w = 0: no translation

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(Vec3 t);
    static Mat4 Rotate(Quat q);
    static Mat4 Scale(Vec3 s);
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s) { return Translate(t) * Rotate(r) * Scale(s); }
    // GL clip space (x, y, z in -1..1) from an eye space that looks down -Z.
    static Mat4 Perspective(float fovYDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);
    // The object's local space to world space, parents included.
    static Mat4 LocalToWorld(const Transform& t);
};

}  // namespace engine
