// Skins at play: a ball skin changed in the middle of a big level (splash
// pool, ball visual and palette), the background gradient redrawn, and an
// environment skin applied around a big board. Goals: 1 ms, 50 us, 2 ms.
#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "framework/tween/Tween.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "game/level/RollerLevelDatabase.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/EnvironmentController.h"
#include "theme/SkinLibrary.h"

namespace {

// An open board with a wall in every fifth cell past the first row.
RollerLevel Board(int w, int h) {
    RollerLevel level;
    level.size = {w, h};
    level.startingPosition = {0, 0};
    for (int y = 0; y < h; ++y) {
        RollerRow row;
        for (int x = 0; x < w; ++x) row.row.push_back(y > 0 && (x * 7 + y * 3) % 5 == 0 ? RollerLevelCell::Wall : RollerLevelCell::Empty);
        level.levelField.push_back(row);
    }
    return level;
}

// The game on a 100 x 100 board with its first row painted.
struct BigLevel {
    std::shared_ptr<const SkinLibrary> skins = app::LoadSkinContent(app::Options{});
    std::unique_ptr<app::GameSession> session;
    BigLevel() {
        engine::Log::SetSink(nullptr);
        auto database = std::make_shared<RollerLevelDatabase>();
        database->levels.push_back(Board(100, 100));
        database->levels.push_back(Board(3, 1));
        app::SessionConfig config;
        config.levels = database;
        config.storedSettings.emplace("settings_current_level_id", "1");
        session = std::make_unique<app::GameSession>(config);
        LevelController::TryMovePlayer({1, 0, 0});
        session->UntilIdle();
    }
};

void BM_ChangeBallSkin(benchmark::State& state) {
    BigLevel level;
    const BallData& a = *level.skins->FindBallSkin("candy");
    const BallData& b = *level.skins->FindBallSkin("lava");
    bool flip = false;
    for (auto _ : state) {
        LevelController::ChangeBallSkin(flip ? a : b);
        flip = !flip;
        state.PauseTiming();
        level.session->Frame();  // the old visual goes at the end of a frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChangeBallSkin)->Unit(benchmark::kMicrosecond);

// The gradient redrawn into the background of a scene that has one (without
// it the call has nothing to draw into).
void BM_SetGradientBackground(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    scene.CreateObject("Tween")->AddComponent<Zandrel::Tween>();
    engine::SceneObject* background = scene.CreateObject("Background");
    auto* image = background->AddComponent<engine::RawImage>();
    scene.BeginBatch();
    auto* waves = background->AddComponent<Zandrel::BackgroundWavesBehavior>();
    waves->backgroundMaterial = std::make_shared<engine::Material>("Waves");
    waves->trueBackground = image;
    scene.EndBatch();
    engine::ColorGradient gradient;
    gradient.colorKeys = {{{0.1f, 0.0f, 0.0f}, 0}, {{0.36f, 0.07f, 0.03f}, 0.6f}, {{1.0f, 0.35f, 0.12f}, 1}};
    Zandrel::BackgroundWavesBehavior::SetGradientBackground(gradient);
    if (!image->Texture()) {
        state.SkipWithError("no background to draw the gradient into");
        return;
    }
    for (auto _ : state) Zandrel::BackgroundWavesBehavior::SetGradientBackground(gradient);
    benchmark::DoNotOptimize(image->Texture()->Bytes().data());
}
BENCHMARK(BM_SetGradientBackground)->Unit(benchmark::kMicrosecond);

void BM_SetEnvironment(benchmark::State& state) {
    BigLevel level;
    static const char* const kNames[] = {"meadow", "night-city"};
    const char* name = kNames[state.range(0)];
    size_t pieces = 0;
    for (auto _ : state) {
        EnvironmentSkin* env = EnvironmentController::SetEnvironment(level.session->Scene(), name);
        state.PauseTiming();
        pieces = env->object().GetComponentsInChildren<engine::MeshRenderer>().size();
        level.session->Frame();  // the previous instance goes at the end of a frame
        state.ResumeTiming();
    }
    state.SetLabel(name);
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_SetEnvironment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
