// Board play headless: game-logic time per frame while the ball rolls and
// while it rests, the simulated frame rate of the autoplay bot, and setting
// up a board. The board figures run from 12 x 20 to 200 x 200 cells, each
// with a coin per ten cells (third argument 0) and with a coin on every free
// cell (1); ns_per_cell shows how they grow with the board.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/PickupIdlePass.h"
#include "game/PlayerController.h"
#include "game/level/RollerLevelDatabase.h"

namespace {

// A board with row 0 open for a full-width roll and walls scattered over
// the rest (one cell in five), so the pools hold walls as well as tiles.
RollerLevel Board(int w, int h) {
    RollerLevel level;
    level.size = {w, h};
    level.startingPosition = {0, 0};
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        RollerRow row;
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool wall = y > 0 && (seed >> 24) % 5 == 0;
            row.row.push_back(wall ? RollerLevelCell::Wall : RollerLevelCell::Empty);
        }
        level.levelField.push_back(row);
    }
    return level;
}

// The board sizes of the growth figures, each without and with coins everywhere.
void Sizes(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{12, 20}, {50, 50}, {100, 100}, {200, 200}})
        for (int coins : {0, 1}) b->Args({w, h, coins});
}

void CountPerCell(benchmark::State& state) {
    state.counters["ns_per_cell"] =
        benchmark::Counter(static_cast<double>(state.range(0) * state.range(1)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["idle_pickups"] =
        PickupIdlePass::instance ? static_cast<double>(PickupIdlePass::instance->Count()) : 0;
}

std::unique_ptr<app::GameSession> SessionOn(RollerLevel level, const char* currentLevelId = "1") {
    auto database = std::make_shared<RollerLevelDatabase>();
    database->levels.push_back(std::move(level));
    database->levels.push_back(Board(3, 1));
    app::SessionConfig config;
    config.levels = database;
    // "1": a coin per ten cells, no key; "0": a coin on every free cell and a key.
    config.storedSettings["settings_current_level_id"] = currentLevelId;
    return std::make_unique<app::GameSession>(config);
}

// One frame of a roll along the open row, painting as it goes. The board is
// set up afresh (untimed) before each roll so every timed frame paints.
void BM_RollFrame(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto session = SessionOn(Board(w, h), state.range(2) ? "0" : "1");
    const RollerLevel& level = *LevelController::CurrentLevel();
    long frames = 0;
    bool rolling = false;
    for (auto _ : state) {
        if (!rolling) {
            state.PauseTiming();
            LevelController::DisposeLevel();
            GameController::InitLevel();
            LevelController::TryMovePlayer({1, 0, 0});
            rolling = true;
            state.ResumeTiming();
        }
        session->Frame();
        ++frames;
        rolling = LevelController::Ball()->IsMoving();
        engine::Log::ClearCaptured();
    }
    (void)level;
    state.counters["frames"] = static_cast<double>(frames);
    CountPerCell(state);
}
BENCHMARK(BM_RollFrame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// One frame of a board at rest: what its idle pickups cost, against the
// same board with fewer of them.
void BM_RestFrame(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    auto session = SessionOn(Board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
                             state.range(2) ? "0" : "1");
    session->Frames(2);
    for (auto _ : state) {
        session->Frame();
        engine::Log::ClearCaptured();
    }
    CountPerCell(state);
}
BENCHMARK(BM_RestFrame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// The bot playing the shipped levels through swipes; the counter is
// simulated frames per second of wall time, solving included.
void BM_AutoplayHundredLevels(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    double frames = 0, seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app::GameSession session;
        const long before = engine::Time::FrameCount();
        std::ostringstream out, err;
        if (app::RunAutoplay(100, session, out, err) != 0) state.SkipWithError(err.str().c_str());
        frames += static_cast<double>(engine::Time::FrameCount() - before);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::Log::ClearCaptured();
    }
    state.counters["frames_per_second"] = frames / seconds;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayHundredLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

// Painting every floor cell of a board, ten cells per 0.2 s of game time
// (twice the pace of the fastest roll, so splashes come back to their pool
// as they would in play). Timed: the painting alone. The cost per cell shows
// how painting grows with the board.
void BM_PaintWholeBoard(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto session = SessionOn(Board(w, h));
    const RollerLevel& level = *LevelController::CurrentLevel();
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelController::DisposeLevel();
        LevelController::InitLevel(level);
        cells = static_cast<int>(LevelController::UnpaintedCells().size());
        int painted = 0;
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                if (!LevelController::IsUnpainted({x, y})) continue;
                state.ResumeTiming();
                LevelController::PaintCell({x, y});
                state.PauseTiming();
                if (++painted % 10 == 0) session->Frames(12);
            }
        }
        session->Wait(2.1);
        engine::Log::ClearCaptured();
        state.ResumeTiming();
    }
    state.counters["ns_per_cell"] =
        benchmark::Counter(static_cast<double>(cells),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintWholeBoard)->Args({12, 20})->Args({100, 100})->Unit(benchmark::kMillisecond);

// Starting the game on a large board as the first level, a coin on every
// free cell: the scene is built, the pools grow to fit the board, the first
// frame runs, and the game closes again.
void BM_StartAndCloseFirstLevel(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const RollerLevel level = Board(w, h);
    for (auto _ : state) {
        SessionOn(level, "0").reset();
        engine::Log::ClearCaptured();
    }
}
BENCHMARK(BM_StartAndCloseFirstLevel)->Args({100, 100})->Args({200, 200})->Unit(benchmark::kMillisecond);

// Setting up a board once the pools have grown to fit it.
void BM_InitLevelWarmPools(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    auto session = SessionOn(Board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
                             state.range(2) ? "0" : "1");
    const RollerLevel& level = *LevelController::CurrentLevel();
    for (auto _ : state) {
        LevelController::DisposeLevel();
        LevelController::InitLevel(level);
        engine::Log::ClearCaptured();
    }
    CountPerCell(state);
}
BENCHMARK(BM_InitLevelWarmPools)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
