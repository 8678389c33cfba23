// Solver time on the shipped levels: the hardest one (most search states)
// and the whole file, as the level tool's check runs it. The solver keeps
// its tables from one solve to the next, as in a run of levels.
#include <benchmark/benchmark.h>

#include "game/level/LevelFile.h"
#include "game/level/LevelSolver.h"

namespace {

// Times SolveLevel on a database read from levels.json on first use and then kept in a static, so
// later calls reuse it. One benchmark solves the whole set beforehand to pick a single level and
// repeats that one; the other solves the full list in each iteration, so its time is for a pass,
// not a level.
const RollerLevelDatabase& Shipped() {
    static const RollerLevelDatabase database = LoadLevelDatabase(ROLLER_CONTENT_DIR "/levels.json");
    return database;
}

int HardestIndex() {
    int hardest = 0;
    long most = -1;
    for (int i = 0; i < Shipped().LevelsAmount(); ++i) {
        long states = SolveLevel(*Shipped().GetLevel(i)).statesExplored;
        // Strictly greater, so the first of equals wins: counts 5, 9, 9 give index 1. Starting
        // most at -1 lets a count of 0 win too.
        if (states > most) {
            most = states;
            hardest = i;
        }
    }
    return hardest;
}

void BM_SolveHardestShippedLevel(benchmark::State& state) {
    const int index = HardestIndex();
    const RollerLevel& level = *Shipped().GetLevel(index);
    LevelSolution solution;
    for (auto _ : state) {
        solution = SolveLevel(level);
        benchmark::DoNotOptimize(solution.moves.data());
    }
    state.counters["level"] = index;
    state.counters["states"] = static_cast<double>(solution.statesExplored);
    state.counters["moves"] = static_cast<double>(solution.moves.size());
    state.counters["ns_per_state"] =
        benchmark::Counter(static_cast<double>(solution.statesExplored),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (!solution.Solved()) state.SkipWithError("hardest level not solved");
}
BENCHMARK(BM_SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_SolveAllShippedLevels(benchmark::State& state) {
    long states = 0;
    for (auto _ : state) {
        states = 0;
        for (const RollerLevel& level : Shipped().levels) states += SolveLevel(level).statesExplored;
        benchmark::DoNotOptimize(states);
    }
    state.counters["levels"] = Shipped().LevelsAmount();
    state.counters["ns_per_state"] =
        benchmark::Counter(static_cast<double>(states),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
