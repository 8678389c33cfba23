/*
 * Blends numbers, vectors, colours and rotations through one overloaded name, so a case template
 * can animate any of these types with the same call. The eased t may leave 0..1, and the blend
 * then runs past either end. A separate helper builds a rotation from a direction.
 */
#pragma once
// Unclamped interpolation of the value types the target kinds animate.

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/PortableMath.h"

namespace Zandrel::TweenMath {

// Rounding can leave the result at t = 1 slightly off b, which is why cases apply their end value
// directly on completion.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return engine::Vec2::LerpUnclamped(a, b, t); }
inline engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return engine::Vec3::LerpUnclamped(a, b, t); }
inline engine::ColorRGBA Lerp(engine::ColorRGBA a, engine::ColorRGBA b, float t) {
    return engine::ColorRGBA::LerpUnclamped(a, b, t);
}

// Spherical interpolation along the shorter arc.
inline engine::Quat Lerp(engine::Quat a, engine::Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation; flipping b when the dot is negative
    // selects the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations keep the linear weights, because sin(theta) approaches zero and the
    // divisions below would lose precision.
    if (dot < 0.9995f) {
        float theta = engine::math::Acos(dot);
        float s = engine::math::Sin(theta);
        wa = engine::math::Sin((1.0f - t) * theta) / s;
        wb = engine::math::Sin(t * theta) / s;
    }
    return engine::Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// The rotation whose forward axis points along `forward`, keeping `up` as near as it can.
inline engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up = engine::Vec3::Up()) {
    engine::Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0) return engine::Quat::Identity();
    engine::Vec3 r = engine::Vec3::Cross(up, f).Normalized();
    // An up parallel to f gives a zero cross product, so the right axis replaces it.
    if (r.SqrMagnitude() == 0) r = engine::Vec3::Cross(engine::Vec3::Right(), f).Normalized();
    engine::Vec3 u = engine::Vec3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    engine::Quat q;
    // Identity has trace 3, giving s = 0.25 and w = 1. A half turn has trace -1, which would
    // divide by zero here, so the other branches divide by a root built on the largest diagonal
    // entry.
    if (trace > 0) {
        float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace Zandrel::TweenMath
