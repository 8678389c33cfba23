#pragma once
// What engine::math must give on every host, bit for bit: single values
// (small, large, near the poles and the quadrant edges, the edge cases) and
// digests of long sweeps over each function's range. The native, the
// aarch64 and the browser builds all check it (test_engine, and the
// browser's tests/web/math-table).

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/core/PortableMath.h"

namespace mathtable {

inline constexpr float kInf = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

enum class Fn { Sin, Cos, Tan, Asin, Acos, Atan, Atan2, Exp, Exp2, Log, Log2, Pow };
inline constexpr Fn kFunctions[] = {Fn::Sin, Fn::Cos, Fn::Tan,  Fn::Asin, Fn::Acos, Fn::Atan,
                                    Fn::Atan2, Fn::Exp, Fn::Exp2, Fn::Log, Fn::Log2, Fn::Pow};

inline const char* Name(Fn f) {
    constexpr const char* names[] = {"Sin", "Cos", "Tan", "Asin", "Acos", "Atan",
                                     "Atan2", "Exp", "Exp2", "Log", "Log2", "Pow"};
    return names[static_cast<int>(f)];
}
inline bool TwoArguments(Fn f) { return f == Fn::Atan2 || f == Fn::Pow; }

// Atan2 takes (y, x): the case's x is its y.
inline float Call(Fn f, float x, float y = 0) {
    namespace m = engine::math;
    switch (f) {
        case Fn::Sin: return m::Sin(x);
        case Fn::Cos: return m::Cos(x);
        case Fn::Tan: return m::Tan(x);
        case Fn::Asin: return m::Asin(x);
        case Fn::Acos: return m::Acos(x);
        case Fn::Atan: return m::Atan(x);
        case Fn::Atan2: return m::Atan2(x, y);
        case Fn::Exp: return m::Exp(x);
        case Fn::Exp2: return m::Exp2(x);
        case Fn::Log: return m::Log(x);
        case Fn::Log2: return m::Log2(x);
        case Fn::Pow: return m::Pow(x, y);
    }
    return kNaN;
}

inline uint32_t Bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
inline float FromBits(uint32_t b) {
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

struct Case {
    Fn f;
    float x, y;
    uint32_t bits;  // of the result
};

// clang-format off
inline constexpr Case kCases[] = {
    {Fn::Sin, 0x1p-149f, 0, 0x00000001},  // 0x1p-149
    {Fn::Sin, -0.0f, 0, 0x80000000},  // -0.0
    {Fn::Sin, 0x1.5798eep-27f, 0, 0x322bcc77},  // 0x1.5798eep-27
    {Fn::Sin, 0x1p-1f, 0, 0x3ef57744},  // 0x1.eaee88p-2
    {Fn::Sin, 0x1p+0f, 0, 0x3f576aa4},  // 0x1.aed548p-1
    {Fn::Sin, 0x1.921fb6p-1f, 0, 0x3f3504f3},  // 0x1.6a09e6p-1
    {Fn::Sin, 0x1.921fb6p+0f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Sin, 0x1.8p+1f, 0, 0x3e1081c3},  // 0x1.210386p-3
    {Fn::Sin, 0x1.921fb6p+1f, 0, 0xb3bbbd2e},  // -0x1.777a5cp-24
    {Fn::Sin, -0x1.4p+1f, 0, 0xbf193578},  // -0x1.326afp-1
    {Fn::Sin, 0x1.4p+3f, 0, 0xbf0b44f8},  // -0x1.1689fp-1
    {Fn::Sin, 0x1.9p+6f, 0, 0xbf01a12e},  // -0x1.03425cp-1
    {Fn::Sin, 0x1.63p+8f, 0, 0xb7fcde82},  // -0x1.f9bd04p-16
    {Fn::Sin, 0x1.e848p+19f, 0, 0xbeb33259},  // -0x1.6664b2p-2
    {Fn::Sin, 0x1.fffffep+25f, 0, 0xbf7629ea},  // -0x1.ec53d4p-1
    {Fn::Sin, 0x1p+26f, 0, 0x3ed76dd7},  // 0x1.aedbaep-2
    {Fn::Sin, 0x1.2a05f2p+33f, 0, 0xbef99a64},  // -0x1.f334c8p-2
    {Fn::Sin, 0x1.5af1d8p+66f, 0, 0x3f281569},  // 0x1.502ad2p-1
    {Fn::Sin, 0x1.fffffep+127f, 0, 0xbf0599b3},  // -0x1.0b3366p-1
    {Fn::Sin, kInf, 0, 0x7fc00000},  // NaN
    {Fn::Cos, 0.0f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Cos, 0x1.a36e2ep-14f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Cos, 0x1p-1f, 0, 0x3f60a940},  // 0x1.c1528p-1
    {Fn::Cos, 0x1p+0f, 0, 0x3f0a5140},  // 0x1.14a28p-1
    {Fn::Cos, 0x1.921fb6p+0f, 0, 0xb33bbd2e},  // -0x1.777a5cp-25
    {Fn::Cos, 0x1.921fb6p+1f, 0, 0xbf800000},  // -0x1p+0
    {Fn::Cos, -0x1.2d97c8p+2f, 0, 0x324cde2e},  // 0x1.99bc5cp-27
    {Fn::Cos, 0x1.6p+4f, 0, 0xbf7ffd6f},  // -0x1.fffadep-1
    {Fn::Cos, 0x1.e848p+19f, 0, 0x3f6fcefd},  // 0x1.df9dfap-1
    {Fn::Cos, 0x1.fffffep+25f, 0, 0x3e8c8fdd},  // 0x1.191fbap-2
    {Fn::Cos, 0x1p+26f, 0, 0xbf683c6d},  // -0x1.d078dap-1
    {Fn::Cos, 0x1.c6bf52p+49f, 0, 0x3dd7c630},  // 0x1.af8c6p-4
    {Fn::Cos, -0x1.93e594p+99f, 0, 0xbf1c9222},  // -0x1.392444p-1
    {Fn::Cos, kNaN, 0, 0x7fc00000},  // NaN
    {Fn::Tan, -0.0f, 0, 0x80000000},  // -0.0
    {Fn::Tan, 0x1p-2f, 0, 0x3e82bc2d},  // 0x1.05785ap-2
    {Fn::Tan, 0x1.921fb6p-1f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Tan, 0x1.921fb6p+0f, 0, 0xcbae8a4a},  // -0x1.5d1494p+24
    {Fn::Tan, -0x1.921fb4p+0f, 0, 0xcb4a1bda},  // -0x1.9437b4p+23
    {Fn::Tan, 0x1p+1f, 0, 0xc00bd7b1},  // -0x1.17af62p+1
    {Fn::Tan, 0x1.921fb6p+1f, 0, 0x33bbbd2e},  // 0x1.777a5cp-24
    {Fn::Tan, 0x1.f4p+9f, 0, 0x3fbc3395},  // 0x1.78672ap+0
    {Fn::Tan, 0x1.d1a94ap+39f, 0, 0xbcaa7473},  // -0x1.54e8e6p-6
    {Fn::Tan, -kInf, 0, 0x7fc00000},  // NaN
    {Fn::Asin, -0.0f, 0, 0x80000000},  // -0.0
    {Fn::Asin, 0x1.79ca1p-67f, 0, 0x1e3ce508},  // 0x1.79ca1p-67
    {Fn::Asin, 0x1.99999ap-4f, 0, 0x3dcd2494},  // 0x1.9a4928p-4
    {Fn::Asin, 0x1p-1f, 0, 0x3f060a92},  // 0x1.0c1524p-1
    {Fn::Asin, 0x1.6a09e6p-1f, 0, 0x3f490fda},  // 0x1.921fb4p-1
    {Fn::Asin, 0x1.fff2e4p-1f, 0, 0x3fc74067},  // 0x1.8e80cep+0
    {Fn::Asin, 0x1p+0f, 0, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Asin, -0x1p+0f, 0, 0xbfc90fdb},  // -0x1.921fb6p+0
    {Fn::Asin, -0x1.333334p-2f, 0, 0xbe9c00ad},  // -0x1.38015ap-2
    {Fn::Asin, 0x1.000002p+0f, 0, 0x7fc00000},  // NaN
    {Fn::Acos, 0.0f, 0, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Acos, 0x1.99999ap-4f, 0, 0x3fbc3d91},  // 0x1.787b22p+0
    {Fn::Acos, 0x1p-1f, 0, 0x3f860a92},  // 0x1.0c1524p+0
    {Fn::Acos, 0x1.fffffcp-1f, 0, 0x3a000000},  // 0x1p-11
    {Fn::Acos, 0x1p+0f, 0, 0x00000000},  // 0.0
    {Fn::Acos, -0x1p+0f, 0, 0x40490fdb},  // 0x1.921fb6p+1
    {Fn::Acos, -0x1p-1f, 0, 0x40060a92},  // 0x1.0c1524p+1
    {Fn::Acos, -0x1.fff2e4p-1f, 0, 0x40482821},  // 0x1.905042p+1
    {Fn::Acos, 0x1p+1f, 0, 0x7fc00000},  // NaN
    {Fn::Atan, -0.0f, 0, 0x80000000},  // -0.0
    {Fn::Atan, 0x1.b7cdfep-34f, 0, 0x2edbe6ff},  // 0x1.b7cdfep-34
    {Fn::Atan, 0x1.99999ap-3f, 0, 0x3e4a2210},  // 0x1.94442p-3
    {Fn::Atan, 0x1.a8279ap-2f, 0, 0x3ec90fdb},  // 0x1.921fb6p-2
    {Fn::Atan, 0x1p+0f, 0, 0x3f490fdb},  // 0x1.921fb6p-1
    {Fn::Atan, -0x1.8p+1f, 0, 0xbf9fe0bb},  // -0x1.3fc176p+0
    {Fn::Atan, 0x1.4p+3f, 0, 0x3fbc4de9},  // 0x1.789bd2p+0
    {Fn::Atan, 0x1.2a05f2p+33f, 0, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Atan, kInf, 0, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Atan, -kInf, 0, 0xbfc90fdb},  // -0x1.921fb6p+0
    {Fn::Atan2, 0x1p+0f, 0x1p+0f, 0x3f490fdb},  // 0x1.921fb6p-1
    {Fn::Atan2, 0x1p+0f, -0x1p+0f, 0x4016cbe4},  // 0x1.2d97c8p+1
    {Fn::Atan2, -0x1p+0f, -0x1p+0f, 0xc016cbe4},  // -0x1.2d97c8p+1
    {Fn::Atan2, 0.0f, -0x1p+0f, 0x40490fdb},  // 0x1.921fb6p+1
    {Fn::Atan2, -0.0f, -0x1p+0f, 0xc0490fdb},  // -0x1.921fb6p+1
    {Fn::Atan2, 0.0f, -0.0f, 0x40490fdb},  // 0x1.921fb6p+1
    {Fn::Atan2, -0.0f, 0.0f, 0x80000000},  // -0.0
    {Fn::Atan2, 0x1.8p+1f, 0x1p+2f, 0x3f24bc7d},  // 0x1.4978fap-1
    {Fn::Atan2, 0x1.4484cp-100f, 0x1.93e594p+99f, 0x00000000},  // 0.0
    {Fn::Atan2, 0x1.93e594p+99f, 0x1.4484cp-100f, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Atan2, kInf, kInf, 0x3f490fdb},  // 0x1.921fb6p-1
    {Fn::Atan2, -kInf, -kInf, 0xc016cbe4},  // -0x1.2d97c8p+1
    {Fn::Atan2, kInf, -0x1p+0f, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Atan2, 0x1p+0f, -kInf, 0x40490fdb},  // 0x1.921fb6p+1
    {Fn::Atan2, 0x1p+1f, -0x1.b7cdfep-34f, 0x3fc90fdb},  // 0x1.921fb6p+0
    {Fn::Atan2, 0x1.333334p-2f, -0x1.666666p-1f, 0x402f261b},  // 0x1.5e4c36p+1
    {Fn::Atan2, -0x1.4p+2f, 0.0f, 0xbfc90fdb},  // -0x1.921fb6p+0
    {Fn::Atan2, kNaN, 0x1p+0f, 0x7fc00000},  // NaN
    {Fn::Exp, 0.0f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Exp, 0x1.ad7f2ap-24f, 0, 0x3f800001},  // 0x1.000002p+0
    {Fn::Exp, 0x1p+0f, 0, 0x402df854},  // 0x1.5bf0a8p+1
    {Fn::Exp, -0x1p+0f, 0, 0x3ebc5ab2},  // 0x1.78b564p-2
    {Fn::Exp, 0x1p-1f, 0, 0x3fd3094c},  // 0x1.a61298p+0
    {Fn::Exp, 0x1.4p+3f, 0, 0x46ac14ee},  // 0x1.5829dcp+14
    {Fn::Exp, 0x1.6p+6f, 0, 0x7ef882b7},  // 0x1.f1056ep+126
    {Fn::Exp, 0x1.62e42ep+6f, 0, 0x7f7fff84},  // 0x1.ffff08p+127
    {Fn::Exp, 0x1.62e43p+6f, 0, 0x7f800000},  // kIn
    {Fn::Exp, -0x1.5cp+6f, 0, 0x00b33687},  // 0x1.666d0ep-126
    {Fn::Exp, -0x1.9p+6f, 0, 0x0000001b},  // 0x1.bp-145
    {Fn::Exp, -0x1.9f999ap+6f, 0, 0x00000001},  // 0x1p-149
    {Fn::Exp, -0x1.a2p+6f, 0, 0x00000000},  // 0.0
    {Fn::Exp, -kInf, 0, 0x00000000},  // 0.0
    {Fn::Exp, kInf, 0, 0x7f800000},  // kIn
    {Fn::Exp2, 0.0f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Exp2, 0x1p+0f, 0, 0x40000000},  // 0x1p+1
    {Fn::Exp2, 0x1p-1f, 0, 0x3fb504f3},  // 0x1.6a09e6p+0
    {Fn::Exp2, -0x1p-1f, 0, 0x3f3504f3},  // 0x1.6a09e6p-1
    {Fn::Exp2, 0x1.555556p-2f, 0, 0x3fa14518},  // 0x1.428a3p+0
    {Fn::Exp2, 0x1.49999ap+3f, 0, 0x449d9625},  // 0x1.3b2c4ap+10
    {Fn::Exp2, -0x1.4p+3f, 0, 0x3a800000},  // 0x1p-10
    {Fn::Exp2, 0x1.fffffep+6f, 0, 0x7f7fffa7},  // 0x1.ffff4ep+127
    {Fn::Exp2, 0x1p+7f, 0, 0x7f800000},  // kIn
    {Fn::Exp2, -0x1.f8p+6f, 0, 0x00800000},  // 0x1p-126
    {Fn::Exp2, -0x1.18999ap+7f, 0, 0x000001a0},  // 0x1.ap-141
    {Fn::Exp2, -0x1.2ap+7f, 0, 0x00000001},  // 0x1p-149
    {Fn::Exp2, -0x1.2bp+7f, 0, 0x00000001},  // 0x1p-149
    {Fn::Exp2, -0x1.2cp+7f, 0, 0x00000000},  // 0.0
    {Fn::Exp2, -kInf, 0, 0x00000000},  // 0.0
    {Fn::Log, 0x1p+0f, 0, 0x00000000},  // 0.0
    {Fn::Log, 0x1p+1f, 0, 0x3f317218},  // 0x1.62e43p-1
    {Fn::Log, 0x1p-1f, 0, 0xbf317218},  // -0x1.62e43p-1
    {Fn::Log, 0x1.5bf0a8p+1f, 0, 0x3f7fffff},  // 0x1.fffffep-1
    {Fn::Log, 0x1.4p+3f, 0, 0x40135d8e},  // 0x1.26bb1cp+1
    {Fn::Log, 0x1.ff7ceep-1f, 0, 0xba8322ca},  // -0x1.064594p-10
    {Fn::Log, 0x1.00418ap+0f, 0, 0x3a83033b},  // 0x1.060676p-10
    {Fn::Log, 0x1p-149f, 0, 0xc2ce8ed0},  // -0x1.9d1dap+6
    {Fn::Log, 0x1.fffffep+127f, 0, 0x42b17218},  // 0x1.62e43p+6
    {Fn::Log, 0.0f, 0, 0xff800000},  // -kIn
    {Fn::Log, -0.0f, 0, 0xff800000},  // -kIn
    {Fn::Log, -0x1p+0f, 0, 0x7fc00000},  // NaN
    {Fn::Log, kInf, 0, 0x7f800000},  // kIn
    {Fn::Log2, 0x1p+0f, 0, 0x00000000},  // 0.0
    {Fn::Log2, 0x1p+1f, 0, 0x3f800000},  // 0x1p+0
    {Fn::Log2, 0x1p+3f, 0, 0x40400000},  // 0x1.8p+1
    {Fn::Log2, 0x1p-1f, 0, 0xbf800000},  // -0x1p+0
    {Fn::Log2, 0x1.8p+1f, 0, 0x3fcae00d},  // 0x1.95c01ap+0
    {Fn::Log2, 0x1.4p+3f, 0, 0x40549a78},  // 0x1.a934fp+1
    {Fn::Log2, 0x1.fffffcp-1f, 0, 0xb438aa3c},  // -0x1.715478p-23
    {Fn::Log2, 0x1.000002p+0f, 0, 0x3438aa3a},  // 0x1.715474p-23
    {Fn::Log2, 0x1p-149f, 0, 0xc3150000},  // -0x1.2ap+7
    {Fn::Log2, 0x1.fffffep+127f, 0, 0x43000000},  // 0x1p+7
    {Fn::Log2, 0.0f, 0, 0xff800000},  // -kIn
    {Fn::Log2, -0x1p+1f, 0, 0x7fc00000},  // NaN
    {Fn::Log2, kInf, 0, 0x7f800000},  // kIn
    {Fn::Pow, 0x1p+1f, 0x1.4p+3f, 0x44800000},  // 0x1p+10
    {Fn::Pow, 0x1p+1f, -0x1.4p+3f, 0x3a800000},  // 0x1p-10
    {Fn::Pow, 0x1.4p+3f, 0x1p+1f, 0x42c80000},  // 0x1.9p+6
    {Fn::Pow, 0x1p-1f, 0x1.a66666p+1f, 0x3dcfefc6},  // 0x1.9fdf8cp-4
    {Fn::Pow, 0x1.00068ep+0f, 0x1.388p+13f, 0x402dfd7e},  // 0x1.5bfafcp+1
    {Fn::Pow, 0x1.8p+1f, 0x1p-1f, 0x3fddb3d7},  // 0x1.bb67aep+0
    {Fn::Pow, -0x1p+1f, 0x1.8p+1f, 0xc1000000},  // -0x1p+3
    {Fn::Pow, -0x1p+1f, -0x1.8p+1f, 0xbe000000},  // -0x1p-3
    {Fn::Pow, -0x1p+1f, 0x1p-1f, 0x7fc00000},  // NaN
    {Fn::Pow, 0.0f, -0x1p+0f, 0x7f800000},  // kIn
    {Fn::Pow, -0.0f, -0x1.8p+1f, 0xff800000},  // -kIn
    {Fn::Pow, -0.0f, 0x1.8p+1f, 0x80000000},  // -0.0
    {Fn::Pow, 0.0f, 0.0f, 0x3f800000},  // 0x1p+0
    {Fn::Pow, kNaN, 0.0f, 0x3f800000},  // 0x1p+0
    {Fn::Pow, 0x1p+0f, kNaN, 0x3f800000},  // 0x1p+0
    {Fn::Pow, -0x1p+0f, kInf, 0x3f800000},  // 0x1p+0
    {Fn::Pow, 0x1p-1f, -kInf, 0x7f800000},  // kIn
    {Fn::Pow, -kInf, 0x1.8p+1f, 0xff800000},  // -kIn
    {Fn::Pow, -kInf, -0x1p+1f, 0x00000000},  // 0.0
    {Fn::Pow, 0x1.2a05f2p+33f, 0x1.8p+1f, 0x7149f2ca},  // 0x1.93e594p+99
    {Fn::Pow, 0x1.b7cdfep-34f, 0x1.4p+2f, 0x00000000},  // 0.0
    {Fn::Pow, 0x1.9p+4f, 0x1p-2f, 0x400f1bbd},  // 0x1.1e377ap+1
    {Fn::Pow, 0x1.4p+1f, -0x1.cp+0f, 0x3e4e0495},  // 0x1.9c092ap-3
};
// clang-format on

// A sweep's inputs: every function over its whole float range (both signs,
// spread evenly over the bit patterns) and over the range a game's angles,
// times and ratios take; the two-argument ones over pairs of such values.
inline constexpr int kSweepLength = 8192;

inline float SweepInput(uint32_t i, uint32_t salt) {
    if (i % 2 == 0) {
        // Any finite float or infinity, evenly over the patterns, alternating signs.
        const uint64_t step = i / 2;
        const auto pattern = static_cast<uint32_t>(step * 0x7f800001ull / (kSweepLength / 2));
        return FromBits(pattern ^ (((i / 2 + salt) & 1u) << 31));
    }
    return -12.0f + 24.0f * static_cast<float>((i * 2654435761u + salt) % 100003u) / 100003.0f;
}

// The results' bits folded into one number.
inline uint64_t SweepDigest(Fn f) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint32_t i = 0; i < kSweepLength; ++i) {
        float x = SweepInput(i, 0), y = SweepInput((i * 7919u + 13u) % kSweepLength, 1);
        if (f == Fn::Pow) x = x < 0 ? -x : x;  // a positive base, so most results are numbers
        h = (h ^ Bits(Call(f, x, y))) * 0x100000001b3ull;
    }
    return h;
}

struct Sweep {
    Fn f;
    uint64_t digest;
};

inline constexpr Sweep kSweeps[] = {
    {Fn::Sin, 0xeef2fa72a5fb8543ull},
    {Fn::Cos, 0x8c4c62b12cd92d85ull},
    {Fn::Tan, 0x3c3017b04c72dd06ull},
    {Fn::Asin, 0x0c6b6f268a805715ull},
    {Fn::Acos, 0x27bd6dcb7bc429d4ull},
    {Fn::Atan, 0x0c91ac7be9e12b69ull},
    {Fn::Atan2, 0xd06aa4dbbcf98907ull},
    {Fn::Exp, 0x396c4eac6e3d5100ull},
    {Fn::Exp2, 0x5f2f5654af733a29ull},
    {Fn::Log, 0x22efc3322f9bcb28ull},
    {Fn::Log2, 0x182ce796d3cd4c13ull},
    {Fn::Pow, 0x261844c14eb31090ull},
};

}  // namespace mathtable
