/*
 * Builds rotations from angles, reads angles back out of rotations, and samples colour gradients.
 * Euler and EulerAngles rely on the same turn order and signs, so a change to one needs the
 * matching change in the other. Gradient sampling treats colour and alpha as two separate tracks
 * and joins them at the end.
 */
#include "engine/core/Math.h"

#include "engine/core/PortableMath.h"

namespace engine {

namespace {

// AngleAxis about an axis of length 1 exactly, which normalising leaves as it is.
Quat TurnAbout(float degrees, Vec3 n) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees about Y gives y and w
    // of about 0.7071.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s, c;
    math::SinCos(half, s, c);
    return {n.x * s, n.y * s, n.z * s, c};
}

}  // namespace

// The axis may have any length above 1e-5; a shorter one normalises to zero and leaves only the w
// part.
Quat Quat::AngleAxis(float degrees, Vec3 axis) { return TurnAbout(degrees, axis.Normalized()); }

Quat Quat::Euler(Vec3 d) {
    // A turn about the vertical alone (a spinning pickup, a heading) is the
    // product below with two identities: the same numbers without them.
    if (d.x == 0 && d.z == 0) {
        const float half = d.y * Mathf::Deg2Rad * 0.5f;
        float s, c;
        math::SinCos(half, s, c);
        return {0, s, 0, c};
    }
    // Applied Z first, then X, then Y: q = qy * qx * qz.
    return TurnAbout(d.y, Vec3::Up()) * TurnAbout(d.x, Vec3::Right()) * TurnAbout(d.z, Vec3::Forward());
}

// Brings an angle into [0, 360). fmod keeps the sign, so -450 becomes -90 and then 270. A tiny
// negative such as -1e-9 rounds to exactly 360 after the addition, which the last check turns into
// 0.
static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    Quat q = Normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, col 2 of R = -sin(x)
    // Rounding can push the sine just past 1, outside the domain of Asin.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = math::Asin(sx);
    float ey, ez;
    // Below about 89.2 degrees of pitch, both elements of each pair carry the same positive factor
    // cos(x), which Atan2 cancels.
    if (std::fabs(sx) < 0.9999f) {
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ey = math::Atan2(m02, m22);
        ez = math::Atan2(m10, m11);
    } else {
        // Near straight up or down, yaw and roll turn about the same axis and only their
        // combination can be read. Roll is set to 0 and yaw takes it all: pitch 90, yaw 30, roll
        // 10 comes back as yaw 20, roll 0, the same rotation.
        float m01 = 2 * (q.x * q.y - q.w * q.z);
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        ey = math::Atan2(-m01 * (sx > 0 ? -1.0f : 1.0f), m00);
        ez = 0;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quat Quat::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A length near zero has no direction to keep, and dividing by it would give infinities or
    // NaN.
    if (m < 1e-8f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

// Keys must be sorted by time. Times outside the keys take the nearest end key, and a track
// without keys gives white or alpha 1.
ColorRGBA ColorGradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    ColorRGBA c = ColorRGBA::White();
    if (!colorKeys.empty()) {
        if (t <= colorKeys.front().time) {
            c = colorKeys.front().color;
        } else if (t >= colorKeys.back().time) {
            c = colorKeys.back().color;
        } else {
            for (size_t i = 1; i < colorKeys.size(); ++i) {
                if (t <= colorKeys[i].time) {
                    const auto& a = colorKeys[i - 1];
                    const auto& b = colorKeys[i];
                    float span = b.time - a.time;
                    // Keys at 0.2 and 0.6 with t = 0.3 blend a quarter of the way. Two inner keys
                    // at the same time make a hard step: that time itself takes the first, later
                    // times start from the second.
                    c = ColorRGBA::LerpUnclamped(a.color, b.color, span > 0 ? (t - a.time) / span : 0.0f);
                    break;
                }
            }
        }
    }
    float alpha = 1.0f;
    if (!alphaKeys.empty()) {
        if (t <= alphaKeys.front().time) {
            alpha = alphaKeys.front().alpha;
        } else if (t >= alphaKeys.back().time) {
            alpha = alphaKeys.back().alpha;
        } else {
            for (size_t i = 1; i < alphaKeys.size(); ++i) {
                if (t <= alphaKeys[i].time) {
                    const auto& a = alphaKeys[i - 1];
                    const auto& b = alphaKeys[i];
                    float span = b.time - a.time;
                    alpha = Mathf::LerpUnclamped(a.alpha, b.alpha, span > 0 ? (t - a.time) / span : 0.0f);
                    break;
                }
            }
        }
    }
    // Replaces whatever alpha the colour keys carried.
    c.a = alpha;
    return c;
}

}  // namespace engine
