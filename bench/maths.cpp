// Cost of a call to the portable maths next to the platform's library, over
// the angles, exponents and ratios a frame takes (the board's pickups, the
// tweens' easing, the camera): what keeping replays exact costs a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/PortableMath.h"

namespace {

// Returns 1024 evenly spaced values that include `from` but stop one step short of `to`: for -20
// to 20 the step is 40/1024, so the last is about 19.96.
std::vector<float> Inputs(float from, float to) {
    std::vector<float> v(1024);
    for (size_t i = 0; i < v.size(); ++i) v[i] = from + (to - from) * static_cast<float>(i) / 1024.0f;
    return v;
}

// F is a template argument, so the compiler knows the callee and may inline it.
template <float (*F)(float)>
void Run(benchmark::State& state, float from, float to) {
    const std::vector<float> in = Inputs(from, to);
    for (auto _ : state) {
        float sum = 0;
        for (float x : in) sum += F(x);
        // Consuming the sum keeps the calls from being optimised away as unused.
        benchmark::DoNotOptimize(sum);
    }
    // Scaled by iterations, divided by time and inverted: 1024 calls in 5.12 us give 5e-9 seconds
    // a call.
    state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(in.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

float StdSin(float x) { return std::sin(x); }
// Over -3 to 3 the second argument falls from 4.5 towards -1.5, so the angles cover three
// quadrants.
float StdAtan2(float x) { return std::atan2(x, 1.5f - x); }
float StdExp2(float x) { return std::exp2(x); }
float StdPow(float x) { return std::pow(x, 2.4f); }
float OwnAtan2(float x) { return engine::math::Atan2(x, 1.5f - x); }
float OwnPow(float x) { return engine::math::Pow(x, 2.4f); }

void BM_Sin(benchmark::State& s) { Run<engine::math::Sin>(s, -20, 20); }
void BM_StdSin(benchmark::State& s) { Run<StdSin>(s, -20, 20); }
void BM_Atan2(benchmark::State& s) { Run<OwnAtan2>(s, -3, 3); }
void BM_StdAtan2(benchmark::State& s) { Run<StdAtan2>(s, -3, 3); }
void BM_Exp2(benchmark::State& s) { Run<engine::math::Exp2>(s, -10, 10); }
void BM_StdExp2(benchmark::State& s) { Run<StdExp2>(s, -10, 10); }
// The base starts at 0, since a negative one with exponent 2.4 has no real result.
void BM_Pow(benchmark::State& s) { Run<OwnPow>(s, 0, 4); }
void BM_StdPow(benchmark::State& s) { Run<StdPow>(s, 0, 4); }
BENCHMARK(BM_Sin);
BENCHMARK(BM_StdSin);
BENCHMARK(BM_Atan2);
BENCHMARK(BM_StdAtan2);
BENCHMARK(BM_Exp2);
BENCHMARK(BM_StdExp2);
BENCHMARK(BM_Pow);
BENCHMARK(BM_StdPow);

}  // namespace
BENCHMARK_MAIN();
