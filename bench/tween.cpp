// Cost of the tween runner: a pass over many running float tweens, creating a
// tween, and the heap allocations a pass makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace {

using Zandrel::Tween;
using Zandrel::TweenType;

constexpr float LONG_TIME = 1.0e9f;  // stays running for the whole benchmark

// The scene's tween runner; without one every pass has nothing to do.
void AddRunner(engine::Engine& eng) { eng.GetScene().CreateObject("Tween")->AddComponent<Tween>(); }

// True when `count` tweens are running in the frame pass; else the benchmark is told why.
bool Running(benchmark::State& state, int count) {
    const Zandrel::Tween::TweenList* list = Tween::List(TweenType::Frame);
    if (list && list->count == count) return true;
    state.SkipWithError("the tweens are not running: the pass would measure nothing");
    return false;
}

void BM_FramePass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine eng;
    AddRunner(eng);
    eng.Tick(1.0f / 60.0f);  // sets the frame time the pass reads
    Tween::Init(count, 30, 0, false);
    // Each tween writes its own value, as a tween applying to its own target does.
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* out = &values[static_cast<size_t>(i)];
        Tween::DoFloat(0.0f, 1.0f, LONG_TIME, [out](float v) { *out = v; });
    }
    if (!Running(state, count)) return;

    long allocations = 0;
    {
        benchalloc::Scope scope;
        for (auto _ : state) {
            Tween::RunPass(TweenType::Frame);
            benchmark::DoNotOptimize(values.data());
        }
        allocations = scope.Count();
    }
    state.counters["ns_per_case"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Tween::Init();
}
BENCHMARK(BM_FramePass)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scale tweens on transforms: the target kind's validity check and property write.
void BM_FramePassScale(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine eng;
    AddRunner(eng);
    eng.Tick(1.0f / 60.0f);
    Tween::Init(count, 30, 0, false);
    engine::Scene& scene = eng.GetScene();
    for (int i = 0; i < count; ++i) Zandrel::DOScale(scene.CreateObject("o")->transform(), 2.0f, LONG_TIME);
    if (!Running(state, count)) return;
    for (auto _ : state) Tween::RunPass(TweenType::Frame);
    state.counters["ns_per_case"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Tween::Init();
}
BENCHMARK(BM_FramePassScale)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateFloatTween(benchmark::State& state) {
    constexpr int BATCH = 1000;
    engine::Engine eng;
    AddRunner(eng);
    Tween::Init(BATCH, 30, 0, false);
    float sink = 0;
    Tween::DoFloat(0.0f, 1.0f, 0.5f, [&sink](float v) { sink += v; });
    if (!Running(state, 1)) return;
    Tween::Init(BATCH, 30, 0, false);
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) Tween::DoFloat(0.0f, 1.0f, 0.5f, [&sink](float v) { sink += v; });
        state.PauseTiming();
        Tween::Init(BATCH, 30, 0, false);
        state.ResumeTiming();
    }
    state.counters["ns_per_tween"] = benchmark::Counter(
        BATCH, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Tween::Init();
}
BENCHMARK(BM_CreateFloatTween)->Unit(benchmark::kMicrosecond);

// A delayed call with its callback: the usual "deactivate in half a second".
void BM_DelayedCallLifetime(benchmark::State& state) {
    engine::Engine eng;
    AddRunner(eng);
    eng.Tick(1.0f / 60.0f);
    Tween::Init(300, 30, 0, false);
    int fired = 0;
    for (auto _ : state) {
        Tween::DelayedCall(0.0f, [&fired] { ++fired; });
        Tween::RunPass(TweenType::Frame);
    }
    if (fired != static_cast<int>(state.iterations())) state.SkipWithError("the delayed calls did not fire");
    Tween::Init();
}
BENCHMARK(BM_DelayedCallLifetime);

}  // namespace

BENCHMARK_MAIN();
