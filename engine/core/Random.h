#pragma once
// The one seedable random source. Own distributions (not <random>'s) so a
// seed gives the same numbers with every standard library.

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max] (both ends included).
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
    static uint32_t NextU32();
    // Where the source is: two runs that drew the same numbers are in the same state.
    static std::array<uint32_t, 4> State();
};

}  // namespace engine
