/*
 * Computes the easing curves and looks them up by type. Each curve is a plain float function;
 * FUNCTIONS lists them in the numeric order of Ease::Type, Interpolate calls straight through that
 * array, and GetFunction hands out long-lived EaseFunction objects built from it once. Both
 * lookups fall back to the unchanged progress for a type outside the range. Progress is not
 * clamped, so callers keep it within [0, 1].
 */
#include "framework/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/PortableMath.h"

namespace Zandrel {
namespace {

using engine::math::Cos;
using engine::math::Exp2;
using engine::math::Sin;

constexpr float PI = Ease::PI;
constexpr float HALF_PI = Ease::HALF_PI;
// 13 * PI / 2, three and a quarter turns, so the sine is 1 when ElasticIn reaches its end.
constexpr float THIRTEEN_HALF_PI = 20.420353f;

float Linear(float p) { return p; }
float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -(p * (p - 2.0f)); }
// Slow at both ends, steepest at the middle: 0.25 gives 0.125 and 0.75 gives 0.875.
float QuadOutIn(float p) { return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f; }

float CubicIn(float p) { return p * p * p; }
float CubicOut(float p) {
    float g = p - 1.0f;
    return g * g * g + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    // g runs from -1 to 0 over the second half, so both halves meet at 0.5: 0.75 gives g = -0.5
    // and a result of 0.9375.
    float g = 2.0f * p - 2.0f;
    return 0.5f * g * g * g + 1.0f;
}

float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p) {
    float g = p - 1.0f;
    return g * g * g * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    float g = p - 1.0f;
    return -8.0f * g * g * g * g + 1.0f;
}

float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p) {
    float g = p - 1.0f;
    return g * g * g * g * g + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    float g = 2.0f * p - 2.0f;
    return 0.5f * g * g * g * g * g + 1.0f;
}

float SineIn(float p) { return Sin((p - 1.0f) * HALF_PI) + 1.0f; }
float SineOut(float p) { return Sin(p * HALF_PI); }
float SineInOut(float p) { return 0.5f * (1.0f - Cos(p * PI)); }

float CircIn(float p) { return 1.0f - std::sqrt(1.0f - p * p); }
float CircOut(float p) { return std::sqrt((2.0f - p) * p); }
float CircInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

// Exp2(-10) is about 0.001, not 0, so the start is returned as it is.
float ExpoIn(float p) { return p == 0.0f ? p : Exp2(10.0f * (p - 1.0f)); }
float ExpoOut(float p) { return p == 1.0f ? p : 1.0f - Exp2(-10.0f * p); }
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Exp2(20.0f * p - 10.0f);
    return -0.5f * Exp2(-20.0f * p + 10.0f) + 1.0f;
}

float ElasticIn(float p) { return Sin(THIRTEEN_HALF_PI * p) * Exp2(10.0f * (p - 1.0f)); }
float ElasticOut(float p) { return Sin(-THIRTEEN_HALF_PI * (p + 1.0f)) * Exp2(-10.0f * p) + 1.0f; }
float ElasticInOut(float p) {
    if (p < 0.5f) return 0.5f * Sin(THIRTEEN_HALF_PI * (2.0f * p)) * Exp2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f * (Sin(-THIRTEEN_HALF_PI * (2.0f * p)) * Exp2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

// The sine term pulls the curve below 0 before it rises: 0.5 gives 0.125 - 0.5 = -0.375.
float BackIn(float p) { return p * p * p - p * Sin(p * PI); }
float BackOut(float p) {
    float g = 1.0f - p;
    return 1.0f - (g * g * g - g * Sin(g * PI));
}
float BackInOut(float p) {
    if (p < 0.5f) {
        float g = 2.0f * p;
        return 0.5f * (g * g * g - g * Sin(g * PI));
    }
    float g = 2.0f - 2.0f * p;
    return 0.5f * (1.0f - (g * g * g - g * Sin(g * PI))) + 0.5f;
}

using Fn = float (*)(float);
// Indexed by the value of Ease::Type, so the order here must follow the enum.
constexpr std::array<Fn, Ease::TYPES_COUNT> FUNCTIONS = {
    Linear,     QuadIn,     QuadOut,       QuadOutIn,   CubicIn,     CubicOut,     CubicInOut,
    QuartIn,    QuartOut,   QuartInOut,    QuintIn,     QuintOut,    QuintInOut,   SineIn,
    SineOut,    SineInOut,  CircIn,        CircOut,     CircInOut,   ExpoIn,       ExpoOut,
    ExpoInOut,  ElasticIn,  ElasticOut,    ElasticInOut, BackIn,     BackOut,      BackInOut,
    Ease::BounceEaseIn, Ease::BounceEaseOut, Ease::BounceEaseInOut,
};

bool InRange(Ease::Type ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < Ease::TYPES_COUNT;
}

}  // namespace

float Ease::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// Four parabolas that meet at 1, like a ball hitting the floor; the dips between reach about 0.7,
// 0.91 and 0.973.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return 121.0f * p * p * 0.0625f;
    if (p < 8.0f / 11.0f) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

// The table is built on the first call and lasts until program exit, so callers may hold the
// returned reference.
const Ease::EaseFunction& Ease::GetFunction(Type ease) {
    static const auto table = [] {
        std::array<EaseFunction, TYPES_COUNT> t;
        for (int i = 0; i < TYPES_COUNT; ++i) t[i] = FUNCTIONS[i];
        return t;
    }();
    static const EaseFunction identity = Linear;
    return InRange(ease) ? table[static_cast<int>(ease)] : identity;
}

float Ease::Interpolate(float p, Type ease) { return InRange(ease) ? FUNCTIONS[static_cast<int>(ease)](p) : p; }

}  // namespace Zandrel
