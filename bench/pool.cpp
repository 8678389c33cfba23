// Cost of handing out pooled objects and taking them all back. The search for
// a free copy walks the pool from its start, so a hand-out grows with the pool.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "framework/pool/PoolManager.h"

namespace {

void BM_HandOutAndReturn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine eng;
    engine::Templates::Register("Tile", [](engine::Scene& s, engine::SceneObject* parent) {
        return s.CreateObject("Tile", parent);
    });
    eng.GetScene().CreateObject("Pools")->AddComponent<Zandrel::PoolManager>();
    auto pool = Zandrel::PoolManager::AddPool(Zandrel::PoolSettings("tiles", "Tile", count, true));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(pool->GetPooledObject(true));
        pool->ReturnToPoolEverything(false);
    }
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Templates::Clear();
}
BENCHMARK(BM_HandOutAndReturn)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
