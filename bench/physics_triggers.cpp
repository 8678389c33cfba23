// One fixed step's trigger pass on a 100 x 100 board: many objects without
// volumes (walls, tiles) and N coin volumes, with the ball rolling across.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/TriggerVolume.h"

namespace {

// Calls AfterFixedStep directly rather than through Engine::Tick, so the trigger pass is timed
// without the rest of a frame. The scene is built once before the loop, and only the ball moves
// between steps.
void BM_TriggerStep(benchmark::State& state) {
    const int coins = static_cast<int>(state.range(0));
    // A fixed seed gives the same coin layout on each run, which keeps timings comparable.
    engine::Random::InitState(1);
    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    // Integer division fills the grid row by row: i = 205 lands at x 5.5, z 2.5.
    for (int i = 0; i < 10000; ++i) scene.CreateObject("tile")->transform().SetPosition({i % 100 + 0.5f, 0, i / 100 + 0.5f});
    for (int i = 0; i < coins; ++i) {
        engine::SceneObject* coin = scene.CreateObject("coin");
        coin->transform().SetPosition({engine::Random::Range(0, 100) + 0.5f, 0.5f, engine::Random::Range(0, 100) + 0.5f});
        coin->AddComponent<engine::BoxTrigger>(engine::Vec3{0.4f, 0.4f, 0.4f});
    }
    engine::SceneObject* ball = scene.CreateObject("ball");
    ball->AddComponent<engine::SphereTrigger>(0.5f);
    engine::PhysicsSystem physics;
    float x = 0;
    for (auto _ : state) {
        // Moves 0.3 per step along the row at z 50.5 and restarts from 0 once past 100, about 334
        // steps a crossing.
        x = x > 100 ? 0 : x + 0.3f;
        ball->transform().SetPosition({x, 0.5f, 50.5f});
        physics.AfterFixedStep(scene);
    }
    state.counters["contacts"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_TriggerStep)->Arg(16)->Arg(64)->Arg(256)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
