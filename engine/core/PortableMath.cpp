#include "engine/core/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/BitCast.h"

namespace engine::math {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kFloatMax = std::numeric_limits<float>::max();

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// π/2 in three parts, the first two of at most 27 significant bits: their
// multiples by a quadrant count below 2^26 are exact.
constexpr double kHalfPi1 = 0x1.921fb54p+0;
constexpr double kHalfPi2 = 0x1.10b461p-30;
constexpr double kHalfPi3 = 0x1.a62633145c06ep-58;
// 2/π's binary digits after the point, 32 a word, for the reduction of large angles.
constexpr uint32_t kTwoOverPiDigits[] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599,
                                         0x3C439041, 0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0};
constexpr float kLargeAngle = 0x1p26f;
// Below it the nearest quadrant count is 0 (x 2/π + 1/2 < 1) and the reduction
// gives x itself, exactly: skipping it changes no bit.
constexpr float kNoReduction = 0.78f;

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
// ln 2 in two parts, the first of 32 significant bits (its multiples by an exponent are exact).
constexpr double kLn2Hi = 0x1.62e42ffp-1;
constexpr double kLn2Lo = -0x1.718432a1b0e26p-35;
constexpr double kLog2e = 0x1.71547652b82fep+0;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;

constexpr double InverseFactorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return 1.0 / f;
}

// Series coefficients, worked out by the compiler (each one division, rounded alike everywhere).
template <int N>
struct Coefficients {
    double at[N + 1] = {};
};
// 1/n! for n = 0..13.
constexpr Coefficients<13> kExp = [] {
    Coefficients<13> c;
    for (int n = 0; n <= 13; ++n) c.at[n] = InverseFactorial(n);
    return c;
}();
// (-1)^n / (2n + 1) for n = 0..10.
constexpr Coefficients<10> kAtan = [] {
    Coefficients<10> c;
    for (int n = 0; n <= 10; ++n) c.at[n] = (n % 2 ? -1.0 : 1.0) / (2 * n + 1);
    return c;
}();
// 1 / (2n + 1) for n = 0..11.
constexpr Coefficients<11> kAtanh = [] {
    Coefficients<11> c;
    for (int n = 0; n <= 11; ++n) c.at[n] = 1.0 / (2 * n + 1);
    return c;
}();

float Abs(float x) { return BitCast<float>(BitCast<uint32_t>(x) & 0x7fffffffu); }
bool IsNaN(float x) { return x != x; }

// 2^k for k within a double's normal exponents.
double Pow2(int k) { return BitCast<double>(static_cast<uint64_t>(k + 1023) << 52); }

// Rounded to float, overflowing to infinity (the cast's own behaviour past the largest float).
float ToFloat(double v) {
    constexpr double kOverflow = 0x1.ffffffp127;  // the largest float and half its last place
    if (v >= kOverflow) return kInf;
    if (v <= -kOverflow) return -kInf;
    return static_cast<float>(v);
}

// Nearest whole number (halves away from zero) of a value well inside int64's range.
int64_t Nearest(double v) { return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5); }

// ---- sines and cosines ---------------------------------------------------

// sin r for |r| <= π/4 (and a hair more): its Taylor series to r^15.
double SinKernel(double r) {
    constexpr double s3 = -InverseFactorial(3), s5 = InverseFactorial(5), s7 = -InverseFactorial(7),
                     s9 = InverseFactorial(9), s11 = -InverseFactorial(11), s13 = InverseFactorial(13),
                     s15 = -InverseFactorial(15);
    const double z = r * r;
    return r + r * z * (s3 + z * (s5 + z * (s7 + z * (s9 + z * (s11 + z * (s13 + z * s15))))));
}

// cos r for |r| <= π/4: its Taylor series to r^16.
double CosKernel(double r) {
    constexpr double c2 = -InverseFactorial(2), c4 = InverseFactorial(4), c6 = -InverseFactorial(6),
                     c8 = InverseFactorial(8), c10 = -InverseFactorial(10), c12 = InverseFactorial(12),
                     c14 = -InverseFactorial(14), c16 = InverseFactorial(16);
    const double z = r * r;
    return 1 + z * (c2 + z * (c4 + z * (c6 + z * (c8 + z * (c10 + z * (c12 + z * (c14 + z * c16)))))));
}

// x = quadrant quarter turns + r (modulo a whole turn), |r| <= π/4.
struct Reduced {
    double r;
    unsigned quadrant;
};

// 32 of 2/π's digits from the `first` on (counted from 0 after the point).
uint32_t TwoOverPiWindow(int first) {
    const int word = first / 32, offset = first % 32;
    if (offset == 0) return kTwoOverPiDigits[word];
    return (kTwoOverPiDigits[word] << offset) | (kTwoOverPiDigits[word + 1] >> (32 - offset));
}

// x >= 2^26: x = m 2^s with a 24-bit m and s >= 3, so x (2/π) counted in
// quarter turns modulo 4 needs only the digits of 2/π from the (s-1)th
// on (the earlier ones add whole turns): 128 of them times m, in integers.
Reduced ReduceLarge(float x) {
    const uint32_t bits = BitCast<uint32_t>(x);
    const int shift = static_cast<int>(bits >> 23) - 127 - 23;
    const uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    uint32_t product[4];
    uint64_t carry = 0;
    for (int j = 3; j >= 0; --j) {
        const uint64_t t = m * TwoOverPiWindow(shift - 2 + 32 * j) + carry;
        product[j] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    // The product is the angle in quarter turns, with 126 bits after the point.
    unsigned quadrant = product[0] >> 30;
    const uint64_t top = (static_cast<uint64_t>(product[0]) << 32) | product[1];
    const uint64_t bottom = (static_cast<uint64_t>(product[2]) << 32) | product[3];
    const uint64_t hi = (top << 2) | (bottom >> 62);
    const uint64_t lo = bottom << 2;
    // Half a quarter turn or more past the quadrant is the next one less the rest:
    // read as a signed number, the fraction is that rest.
    if (hi >> 63) ++quadrant;
    const double fraction =
        static_cast<double>(static_cast<int64_t>(hi)) * 0x1p-64 + static_cast<double>(lo) * 0x1p-128;
    return {fraction * kHalfPi, quadrant & 3u};
}

// x >= 0, finite.
Reduced Reduce(float x) {
    if (x >= kLargeAngle) return ReduceLarge(x);
    const double d = x;
    const int64_t k = Nearest(d * kTwoOverPi);
    const double kd = static_cast<double>(k);
    // The first step is exact; the later ones round only as far as r itself.
    const double r = ((d - kd * kHalfPi1) - kd * kHalfPi2) - kd * kHalfPi3;
    return {r, static_cast<unsigned>(k & 3)};
}

// ---- arc tangents --------------------------------------------------------

// atan t for 0 <= t <= 1: the angle halved twice (tan a/2 = t / (1 + sqrt(1 + t²))),
// down to |t| <= tan π/16, then its series t - t³/3 + t⁵/5 - ... to t^21.
double AtanKernel(double t) {
    for (int i = 0; i < 2; ++i) t = t / (1 + std::sqrt(1 + t * t));
    const double z = t * t;
    double p = kAtan.at[10];
    for (int n = 9; n >= 1; --n) p = kAtan.at[n] + z * p;
    // p = -1/3 + z/5 - z²/7 ..., so atan t = t + t z p.
    return 4 * (t + t * z * p);
}

// atan t for t >= 0 (infinity included).
double AtanPositive(double t) { return t > 1 ? kHalfPi - AtanKernel(1 / t) : AtanKernel(t); }

// The angle of (x, y) for y >= 0 and x >= 0, not both zero, in double.
double AngleInQuadrant(double y, double x) { return y <= x ? AtanKernel(y / x) : kHalfPi - AtanKernel(x / y); }

// ---- exponentials and logarithms -----------------------------------------

// e^u for |u| <= ln 2 / 2 (and a hair more): its Taylor series to u^13.
double ExpKernel(double u) {
    double p = kExp.at[13];
    for (int n = 12; n >= 0; --n) p = kExp.at[n] + u * p;
    return p;
}

// 2^t for -151 <= t < 129, in double.
double Exp2Double(double t) {
    const int64_t k = Nearest(t);
    const double f = t - static_cast<double>(k);  // exact, |f| <= 1/2
    return ExpKernel(f * kLn2) * Pow2(static_cast<int>(k));
}

// ln m for m in [√½, √2]: 2 atanh s with s = (m - 1) / (m + 1), |s| <= 0.172,
// its series 2s (1 + s²/3 + s⁴/5 + ...) to s^23.
double LogKernel(double m) {
    const double s = (m - 1) / (m + 1);
    const double z = s * s;
    double p = kAtanh.at[11];
    for (int n = 10; n >= 0; --n) p = kAtanh.at[n] + z * p;
    return 2 * s * p;
}

// a = m 2^e with m in [√½, √2], for a finite a > 0.
struct Split {
    int e;
    double m;
};
Split SplitPositive(double a) {
    const uint64_t bits = BitCast<uint64_t>(a);
    Split s{static_cast<int>(bits >> 52) - 1023, BitCast<double>((bits & 0xfffffffffffffull) | (1023ull << 52))};
    if (s.m > kSqrt2) {
        s.m *= 0.5;
        ++s.e;
    }
    return s;
}

// log2 a for a finite a > 0 (a float's, so a normal double), in double.
double Log2Double(double a) {
    const Split s = SplitPositive(a);
    return s.e + LogKernel(s.m) * kLog2e;
}

bool IsInteger(float y) {
    return Abs(y) >= 0x1p23f || static_cast<float>(static_cast<int32_t>(y)) == y;
}
bool IsOddInteger(float y) {
    return Abs(y) < 0x1p24f && IsInteger(y) && (static_cast<int32_t>(y) & 1) != 0;
}

}  // namespace

float Sin(float x) {
    if (!(Abs(x) <= kFloatMax)) return kNaN;
    if (x == 0) return x;
    if (Abs(x) < kNoReduction) {
        const double s = SinKernel(Abs(x));
        return static_cast<float>(x < 0 ? -s : s);
    }
    const Reduced a = Reduce(Abs(x));
    double s = 0;
    switch (a.quadrant) {
        case 0: s = SinKernel(a.r); break;
        case 1: s = CosKernel(a.r); break;
        case 2: s = -SinKernel(a.r); break;
        default: s = -CosKernel(a.r); break;
    }
    return static_cast<float>(x < 0 ? -s : s);
}

float Cos(float x) {
    if (!(Abs(x) <= kFloatMax)) return kNaN;
    if (Abs(x) < kNoReduction) return static_cast<float>(CosKernel(Abs(x)));
    const Reduced a = Reduce(Abs(x));
    double c = 0;
    switch (a.quadrant) {
        case 0: c = CosKernel(a.r); break;
        case 1: c = -SinKernel(a.r); break;
        case 2: c = -CosKernel(a.r); break;
        default: c = SinKernel(a.r); break;
    }
    return static_cast<float>(c);
}

void SinCos(float x, float& sine, float& cosine) {
    if (!(Abs(x) <= kFloatMax)) {
        sine = cosine = kNaN;
        return;
    }
    double s = 0, c = 0;
    if (Abs(x) < kNoReduction) {
        s = SinKernel(Abs(x));
        c = CosKernel(Abs(x));
    } else {
        const Reduced a = Reduce(Abs(x));
        const double sr = SinKernel(a.r), cr = CosKernel(a.r);
        switch (a.quadrant) {
            case 0: s = sr, c = cr; break;
            case 1: s = cr, c = -sr; break;
            case 2: s = -sr, c = -cr; break;
            default: s = -cr, c = sr; break;
        }
    }
    sine = x == 0 ? x : static_cast<float>(x < 0 ? -s : s);
    cosine = static_cast<float>(c);
}

float Tan(float x) {
    if (!(Abs(x) <= kFloatMax)) return kNaN;
    if (x == 0) return x;
    const Reduced a = Reduce(Abs(x));
    const double s = SinKernel(a.r), c = CosKernel(a.r);
    const double t = a.quadrant % 2 ? -c / s : s / c;
    return static_cast<float>(x < 0 ? -t : t);
}

float Atan(float x) {
    if (IsNaN(x)) return kNaN;
    if (x == 0) return x;
    const double a = AtanPositive(Abs(x));
    return static_cast<float>(x < 0 ? -a : a);
}

float Atan2(float y, float x) {
    if (IsNaN(x) || IsNaN(y)) return kNaN;
    const bool down = std::signbit(y), left = std::signbit(x);
    const double ay = Abs(y), ax = Abs(x);
    double a = 0;
    if (ay == 0) {
        a = left ? kPi : 0;  // atan2(±0, -0) is ±π, as for a negative x
    } else if (ax == 0) {
        a = kHalfPi;
    } else if (ay == kInf || ax == kInf) {
        a = ay == kInf ? (ax == kInf ? kHalfPi / 2 : kHalfPi) : 0;
        if (left) a = kPi - a;
    } else {
        a = AngleInQuadrant(ay, ax);
        if (left) a = kPi - a;
    }
    const float angle = static_cast<float>(a);
    return down ? -angle : angle;
}

float Asin(float x) {
    if (!(Abs(x) <= 1)) return kNaN;
    if (x == 0) return x;
    const double d = Abs(x);
    const double a = AngleInQuadrant(d, std::sqrt(1 - d * d));  // 1 - d² is exact for a float's d
    return static_cast<float>(x < 0 ? -a : a);
}

float Acos(float x) {
    if (!(Abs(x) <= 1)) return kNaN;
    const double d = Abs(x);
    const double a = AngleInQuadrant(std::sqrt(1 - d * d), d);
    return static_cast<float>(x < 0 ? kPi - a : a);
}

float Exp2(float x) {
    if (IsNaN(x)) return kNaN;
    if (x >= 128) return kInf;
    if (x < -151) return 0;
    return ToFloat(Exp2Double(x));
}

float Exp(float x) {
    if (IsNaN(x)) return kNaN;
    if (x > 89) return kInf;
    if (x < -104) return 0;
    const double d = x;
    const int64_t k = Nearest(d * kLog2e);
    const double kd = static_cast<double>(k);
    const double r = (d - kd * kLn2Hi) - kd * kLn2Lo;  // the first step is exact
    return ToFloat(ExpKernel(r) * Pow2(static_cast<int>(k)));
}

float Log2(float x) {
    if (IsNaN(x) || x < 0) return kNaN;
    if (x == 0) return -kInf;
    if (x == kInf) return kInf;
    return static_cast<float>(Log2Double(x));
}

float Log(float x) {
    if (IsNaN(x) || x < 0) return kNaN;
    if (x == 0) return -kInf;
    if (x == kInf) return kInf;
    const Split s = SplitPositive(x);
    return static_cast<float>(s.e * kLn2 + LogKernel(s.m));
}

float Pow(float x, float y) {
    if (y == 0 || x == 1) return 1;
    if (IsNaN(x) || IsNaN(y)) return kNaN;
    const float ax = Abs(x);
    if (Abs(y) == kInf) {
        if (ax == 1) return 1;
        return (ax < 1) == (y < 0) ? kInf : 0.0f;
    }
    const bool odd = IsOddInteger(y);
    if (ax == 0 || ax == kInf) {
        // 0^y and inf^y: a zero or an infinity, signed as x for an odd y.
        const float magnitude = (ax == 0) == (y < 0) ? kInf : 0.0f;
        return odd && std::signbit(x) ? -magnitude : magnitude;
    }
    if (x < 0 && !IsInteger(y)) return kNaN;
    const double t = static_cast<double>(y) * Log2Double(ax);
    const float magnitude = t >= 129 ? kInf : t < -151 ? 0.0f : ToFloat(Exp2Double(t));
    return x < 0 && odd ? -magnitude : magnitude;
}

}  // namespace engine::math
