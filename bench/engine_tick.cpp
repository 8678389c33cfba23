// Cost of one engine frame for a scene of many small components.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Times Engine::Tick on a scene whose objects carry ten Spinners each; Update does a single
// addition, so the engine's cost per component dominates.
class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0;
};

void BM_TickThousandComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    for (int i = 0; i < count / 10; ++i) {
        engine::SceneObject* o = scene.CreateObject("o");
        for (int k = 0; k < 10; ++k) o->AddComponent<Spinner>();
    }
    // One tick before timing keeps first-frame work out of the result.
    eng.Tick(1.0f / 60.0f);
    for (auto _ : state) eng.Tick(1.0f / 60.0f);
    // Elapsed time divided by iterations and by count: a 5 microsecond tick over 1000 components
    // gives 5 ns.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickThousandComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
