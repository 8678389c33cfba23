#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/PortableMath.h"
#include "tests/engine/core/PortableMathTable.h"

namespace {

using namespace mathtable;

// The exact value, near enough: the double-precision library's result
// rounded to float (it is good to far better than a float's last place).
float Reference(Fn f, float x, float y = 0) {
    const double dx = x, dy = y;
    switch (f) {
        case Fn::Sin: return static_cast<float>(std::sin(dx));
        case Fn::Cos: return static_cast<float>(std::cos(dx));
        case Fn::Tan: return static_cast<float>(std::tan(dx));
        case Fn::Asin: return static_cast<float>(std::asin(dx));
        case Fn::Acos: return static_cast<float>(std::acos(dx));
        case Fn::Atan: return static_cast<float>(std::atan(dx));
        case Fn::Atan2: return static_cast<float>(std::atan2(dx, dy));
        case Fn::Exp: return static_cast<float>(std::exp(dx));
        case Fn::Exp2: return static_cast<float>(std::exp2(dx));
        case Fn::Log: return static_cast<float>(std::log(dx));
        case Fn::Log2: return static_cast<float>(std::log2(dx));
        case Fn::Pow: return static_cast<float>(std::pow(dx, dy));
    }
    return kNaN;
}

// Floats between two values (0 for the same value or two NaNs).
int64_t UlpsApart(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    auto ordered = [](float v) {
        const auto i = static_cast<int32_t>(Bits(v));
        return i >= 0 ? static_cast<int64_t>(i) : -static_cast<int64_t>(i & 0x7fffffff);
    };
    const int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

std::string Show(float v) {
    char text[48];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
    return text;
}

struct Worst {
    int64_t ulps = 0;
    std::string at;
    void Take(Fn f, float x, float y) {
        const int64_t d = UlpsApart(Call(f, x, y), Reference(f, x, y));
        if (d <= ulps) return;
        ulps = d;
        at = std::string(Name(f)) + "(" + Show(x) + (TwoArguments(f) ? ", " + Show(y) : "") + ") = " +
             Show(Call(f, x, y)) + ", exactly " + Show(Reference(f, x, y));
    }
};

// `count` floats from `from` to `to` (both positive) evenly over their bit
// patterns, so every scale is met, and as many evenly over their values;
// each negated too.
template <class Visit>
void Spread(float from, float to, uint32_t count, Visit visit) {
    const uint32_t first = Bits(from), last = Bits(to);
    for (uint32_t i = 0; i <= count; ++i) {
        const float byPattern = FromBits(first + static_cast<uint32_t>(static_cast<uint64_t>(last - first) * i / count));
        const float byValue = from + (to - from) * (static_cast<float>(i) / static_cast<float>(count));
        for (float x : {byPattern, -byPattern, byValue, -byValue}) visit(x);
    }
}

TEST(PortableMathTest, OneArgumentFunctionsAreWithinAUlpOverTheirWholeRange) {
    // From the least float to the largest (or to where the result saturates).
    const struct {
        Fn f;
        float to;
    } ranges[] = {{Fn::Sin, 0x1.fffffep127f}, {Fn::Cos, 0x1.fffffep127f}, {Fn::Tan, 0x1.fffffep127f},
                  {Fn::Asin, 1.0f},           {Fn::Acos, 1.0f},           {Fn::Atan, kInf},
                  {Fn::Exp, 105.0f},          {Fn::Exp2, 152.0f},         {Fn::Log, kInf},
                  {Fn::Log2, kInf}};
    for (const auto& r : ranges) {
        Worst worst;
        Spread(0x1p-149f, r.to, 100000, [&](float x) { worst.Take(r.f, x, 0); });
        // Where a game's angles, times and ratios lie, closer together.
        Spread(0x1p-149f, std::fmin(r.to, 16.0f), 100000, [&](float x) { worst.Take(r.f, x, 0); });
        EXPECT_LE(worst.ulps, 1) << worst.at;
    }
}

TEST(PortableMathTest, TwoArgumentFunctionsAreWithinAUlpOverTheirRange) {
    // Pairs of any floats (x positive for the power), and a grid of the values a game takes.
    uint32_t state = 0x9e3779b9u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (Fn f : {Fn::Atan2, Fn::Pow}) {
        Worst worst;
        for (int i = 0; i < 400000; ++i) {
            const float a = FromBits(next() & 0x7f7fffffu) * (f == Fn::Atan2 && i % 2 ? -1.0f : 1.0f);
            const float b = FromBits(next() & 0x7f7fffffu) * (i % 4 < 2 ? 1.0f : -1.0f);
            worst.Take(f, a, b);
        }
        for (float a = -8; a <= 8; a += 0.0625f)
            for (float b = -8; b <= 8; b += 0.0625f) worst.Take(f, f == Fn::Pow ? std::fabs(a) : a, b);
        EXPECT_LE(worst.ulps, 1) << worst.at;
    }
}

TEST(PortableMathTest, EdgeCasesAreTheCLibrarysToTheBit) {
    // Signed zeros, infinities, NaNs, the ends of the ranges, exact powers.
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.0f, -2.0f, 3.0f, -3.0f, 0x1p-149f,
                            -0x1p-149f, 0x1p-126f, 0x1.fffffep127f, -0x1.fffffep127f, 88.72284f, -103.97f,
                            128.0f, -150.0f, 0x1p24f, kInf, -kInf, kNaN};
    for (Fn f : kFunctions) {
        for (float x : values) {
            for (float y : values) {
                const float mine = Call(f, x, y), exact = Reference(f, x, y);
                if (std::isnan(exact)) {
                    EXPECT_EQ(Bits(mine), Bits(kNaN)) << Name(f) << "(" << Show(x) << ", " << Show(y) << "): one quiet NaN";
                } else {
                    EXPECT_LE(UlpsApart(mine, exact), std::isinf(exact) || exact == 0 ? 0 : 1)
                        << Name(f) << "(" << Show(x) << ", " << Show(y) << ") = " << Show(mine) << ", not " << Show(exact);
                    if (exact == 0) {
                        EXPECT_EQ(std::signbit(mine), std::signbit(exact)) << Name(f) << "(" << Show(x) << ")";
                    }
                }
                if (!TwoArguments(f)) break;
            }
        }
    }
}

TEST(PortableMathTest, SinCosIsSinAndCosToTheBit) {
    auto check = [](float x) {
        float s = 0, c = 0;
        engine::math::SinCos(x, s, c);
        ASSERT_EQ(Bits(s), Bits(engine::math::Sin(x))) << "sine of " << Show(x);
        ASSERT_EQ(Bits(c), Bits(engine::math::Cos(x))) << "cosine of " << Show(x);
    };
    // Both sides of the short cut below 0.78 (under π/4, where no reduction is needed) and of the
    // large-angle reduction.
    for (float x : {0.0f, -0.0f, 0x1p-149f, 0.7799999f, 0.78f, 0.7853982f, 0x1p26f, 0x1.fffffep25f, 0x1.fffffep127f,
                    kInf, -kInf, kNaN})
        check(x);
    Spread(0x1p-149f, 0x1.fffffep127f, 200000, check);
    Spread(0.5f, 4.0f, 20000, check);
}

TEST(PortableMathTest, GiveTheSameBitsOnEveryHost) {
    for (const Case& c : kCases)
        EXPECT_EQ(Bits(Call(c.f, c.x, c.y)), c.bits) << Name(c.f) << "(" << Show(c.x) << ", " << Show(c.y) << ")";
    for (const Sweep& s : kSweeps) EXPECT_EQ(SweepDigest(s.f), s.digest) << Name(s.f) << "'s sweep";
}

}  // namespace
