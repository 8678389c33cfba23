/*
 * Builds placement and projection matrices and applies them to points and directions. Each builder
 * starts from the identity a new Mat4 holds and sets the cells its transform needs. In a product A
 * * B the point meets B first, so TRS, which LocalToWorld uses, scales, then rotates, then moves.
 */
#include "engine/render/Matrix4.h"


#include "engine/core/PortableMath.h"
#include "engine/core/Transform.h"

namespace engine {

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
            r.At(row, col) = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    auto row = [&](int r) { return At(r, 0) * p.x + At(r, 1) * p.y + At(r, 2) * p.z + At(r, 3); };
    Vec3 out{row(0), row(1), row(2)};
    float w = row(3);
    // After Perspective, w is the distance in front of the eye, and dividing by it makes far
    // things smaller. At w = 0 the point is returned undivided.
    if (w != 0 && w != 1) out = out / w;
    return out;
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    auto row = [&](int r) { return At(r, 0) * v.x + At(r, 1) * v.y + At(r, 2) * v.z; };
    return {row(0), row(1), row(2)};
}

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Rotate(Quat q) {
    // The formulas hold for unit length only; any other length would distort the result. A quarter
    // turn about z (z = w = 0.7071) gives 0 at (0, 0) and 1 at (1, 0), taking x to y.
    q = q.Normalized();
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r;
    r.At(0, 0) = 1 - 2 * (y * y + z * z);
    r.At(0, 1) = 2 * (x * y - w * z);
    r.At(0, 2) = 2 * (x * z + w * y);
    r.At(1, 0) = 2 * (x * y + w * z);
    r.At(1, 1) = 1 - 2 * (x * x + z * z);
    r.At(1, 2) = 2 * (y * z - w * x);
    r.At(2, 0) = 2 * (x * z - w * y);
    r.At(2, 1) = 2 * (y * z + w * x);
    r.At(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    const float f = 1.0f / math::Tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Mat4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // These two cells send z = -near to -1 and z = -far to 1 once divided by w, which the last row
    // sets to -z. near and far must differ.
    r.At(2, 2) = (far + near) / (near - far);
    r.At(2, 3) = 2 * far * near / (near - far);
    r.At(3, 2) = -1;
    r.At(3, 3) = 0;
    return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    Mat4 r;
    // With left -2 and right 6 the scale is 0.25 and the shift -0.5, so x = 2 lands on 0 and x = 6
    // on 1. The last row is untouched, so w stays 1.
    r.At(0, 0) = 2 / (right - left);
    r.At(1, 1) = 2 / (top - bottom);
    r.At(2, 2) = -2 / (far - near);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(far + near) / (far - near);
    return r;
}

Mat4 Mat4::LocalToWorld(const Transform& t) {
    // The same placement Transform::TransformPoint gives.
    return TRS(t.Position(), t.Rotation(), t.LossyScale());
}

}  // namespace engine
