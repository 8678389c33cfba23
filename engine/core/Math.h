/*
 * Supplies the plain float values and helpers for positions, rotations and colours. Operations
 * return new values; only the compound assignments change their object. Constructors check
 * nothing, and rotating or inverting with a Quat is right only at unit length, which long chains
 * of products slowly lose and Normalized restores. Each plain Lerp limits t to 0..1, while the
 * LerpUnclamped forms run on past both ends.
 */
#pragma once
// Small value types shared by every layer: vectors, rotations, colours.

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.1415927f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Needs lo <= hi; with the two swapped the result is hi. A NaN passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The range may run downwards: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0
// instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. The tiny
    // floor is there for zero: the comparison is strict, and without it 0 would not match 0. Near
    // zero this makes the test almost exact, so 0 and 1e-7 differ.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8.0f);
}
}  // namespace Mathf

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison per component, without the tolerance of Approximately.
    constexpr bool operator==(const Vec2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not check s: a zero gives infinities or NaN, so callers rule it out first, as
    // Normalized does.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector of length 1e-5 or less comes back as zero, not as a unit vector, so code that needs
    // a direction has to allow for that.
    Vec3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vec3{}; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(Right, Up) is Forward, and Cross(Up, Right)
    // is its opposite.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

// Unit quaternion. Euler angles are degrees applied Z, then X, then Y
// (roll, pitch, yaw), the usual convention of game editors.
struct Quat {
    // The default is the identity, which needs w = 1; four zeros would not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(Vec3 degrees);
    Vec3 EulerAngles() const;  // each component in [0, 360)
    // Negating the vector part gives the inverse only at unit length; for another length the
    // result would also be scaled.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    // The right-hand turn is applied first: (a * b) * v equals a * (b * v), so swapping the
    // factors generally gives another rotation.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Inline: placing many points (box corners, projections) is most of its use.
    Vec3 operator*(Vec3 v) const {
        // Rotates with two cross products instead of building a matrix. For 90 degrees about Y, u
        // is (0, 0.7071, 0) and w 0.7071; Forward gives t = (1.4142, 0, 0), then t * w = (1, 0, 0)
        // and Cross(u, t) = (0, 0, -1), which add up to Right.
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Returns the identity when the length is below 1e-8.
    Quat Normalized() const;
};

struct ColorRGBA {
    // The default colour is opaque black, not transparent.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr ColorRGBA() = default;
    constexpr ColorRGBA(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const ColorRGBA&) const = default;
    // Tints channel by channel, alpha included: White leaves a colour as it is, and Clear wipes it
    // out.
    constexpr ColorRGBA operator*(const ColorRGBA& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static ColorRGBA Lerp(ColorRGBA x, ColorRGBA y, float t) {
        t = Mathf::Clamp01(t);
        return LerpUnclamped(x, y, t);
    }
    // Channels are not limited to 0..1: from 0 to 1 with t = 1.5 a channel reaches 1.5.
    static constexpr ColorRGBA LerpUnclamped(ColorRGBA x, ColorRGBA y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr ColorRGBA White() { return {1, 1, 1, 1}; }
    static constexpr ColorRGBA Black() { return {0, 0, 0, 1}; }
    // Black with no alpha, so a blend towards White passes through grey: halfway is 0.5 in all
    // four channels.
    static constexpr ColorRGBA Clear() { return {0, 0, 0, 0}; }
};

// An authored gradient: colour keys and alpha keys at times in 0..1, blended linearly.
struct ColorGradient {
    // The alpha of this colour has no effect on Evaluate, which takes alpha from alphaKeys alone.
    struct ColorKey { ColorRGBA color; float time = 0; };
    struct AlphaKey { float alpha = 1; float time = 0; };
    // Both lists are kept in ascending time; Evaluate searches them in order and does not sort.
    // They may differ in length and in times.
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    ColorRGBA Evaluate(float t) const;
};

}  // namespace engine
