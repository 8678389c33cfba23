/*
 * Draws numbers from one generator state shared by the whole process. InitState spreads a 64-bit
 * seed over the four state words, and NextU32 is the single step that advances them; Value and
 * both Range functions build on it. The order and number of draws therefore decide all later
 * results. An integer Range may take no draw, one or several, a float Range exactly one.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and well distributed.
struct Xoshiro {
    // Without a call to InitState, draws start from these fixed words and so repeat from run to
    // run.
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x8AED2A6Bu};
};

Xoshiro& S() {
    static Xoshiro state;
    return state;
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    Xoshiro& st = S();
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero under the xors, shifts and rotations, and every draw would
    // be 0.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

uint32_t Random::NextU32() {
    uint32_t* s = S().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below; s[2] needs the old value.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

std::array<uint32_t, 4> Random::State() {
    const Xoshiro& st = S();
    return {st.s[0], st.s[1], st.s[2], st.s[3]};
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling removes the modulo bias.
    uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
    // limit is a multiple of span: for span 10 it is 4294967290, and the six values from there up
    // are drawn again.
    uint32_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::Value() {
    // 24 bits give every float step in [0, 1], both ends reachable.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
