#pragma once
// The board side of the real game scene (app/scene: camera, pools, ball,
// board, palette, swipe area, game flow) run by the game's headless driver
// over fixture levels, after a start-up that makes only the tween runner,
// for scenario tests of game flow, the board, the ball, swipes, pickups and
// the camera. No UI and no store: what the game tells the layers above it
// (GameEvents) is recorded instead, and the ball skin the store would name
// is the first of the shipped skins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "app/scene/SceneBuilders.h"
#include "framework/startup/ProjectInitSettings.h"
#include "framework/tween/TweenInitModule.h"
#include "game/GameController.h"
#include "game/GameEvents.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "tests/game/ScopedGameGlobals.h"
#include "tests/game/level/LevelTestUtil.h"
#include "theme/SkinLibrary.h"

inline void PrintTo(GridPos p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

class BoardScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    ~BoardScene() override { session_.reset(); }

    // A fresh launch of the game over `database`, with settings as an earlier
    // run left them; the first frame has run when this returns.
    void Launch(std::shared_ptr<const RollerLevelDatabase> database, uint64_t seed,
                const std::map<std::string, std::string>& storedSettings) {
        session_.reset();
        levels = database;
        globals.NewRun(seed);
        app::SessionConfig config;
        config.seed = seed;
        config.dt = frameTime;
        config.storedSettings = storedSettings;
        config.startup = std::make_shared<Zandrel::ProjectInitSettings>();
        config.startup->initModules.push_back(std::make_shared<Zandrel::TweenInitModule>());
        config.build = [this, database](engine::Scene& scene) {
            app::scene::BuildBoardScene(scene, ShippedSkins());
            scene.FindObjectOfType<LevelController>(true)->selectedBallSkin = [] {
                return ShippedSkins().ballSkins.front().value.get();
            };
            app::scene::BuildTouchArea(scene);
            app::scene::BuildGameFlow(scene, database);
            Hear(*scene.FindObjectOfType<GameEvents>(true));
        };
        session_ = std::make_unique<app::GameSession>(config);
    }
    // The game on `level` as the level with id `levelId` (which sets its
    // coins and key), followed by one more level.
    void Start(RollerLevel level, int levelId = 1, uint64_t seed = 7) {
        auto database = std::make_shared<RollerLevelDatabase>();
        database->levels.push_back(std::move(level));
        database->levels.push_back(LevelFromRows({"S.."}));
        Launch(database, seed, {{"settings_current_level_id", std::to_string(levelId)}});
    }
    void Start(const std::vector<std::string>& rows, int levelId = 1) { Start(LevelFromRows(rows), levelId); }

    // The events raised since the last call, oldest first, and how often `name` is among them.
    std::vector<std::string> Raised() { return std::exchange(raised, {}); }
    static int Count(const std::string& name, const std::vector<std::string>& events) {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    static PlayerController& Ball() { return *LevelController::Ball(); }
    static GridPos Cell() { return Ball().LevelPosition(); }
    static int Unpainted() { return static_cast<int>(LevelController::UnpaintedCells().size()); }
    // A roll asked of the board directly, as a swipe would.
    static void Roll(int x, int z) { LevelController::TryMovePlayer({x, 0, z}); }
    void RollAndRest(int x, int z) {
        Roll(x, z);
        UntilIdle();
    }

    engine::Scene& Scene() { return session_->Scene(); }
    engine::UIInput& Input() { return session_->Input(); }
    void Frames(long n) { session_->Frames(n); }
    void Wait(double seconds) { session_->Wait(seconds); }
    // Frames until the ball rests (no roll, bounce or completion sequence), at most 30 s.
    bool UntilIdle() { return session_->UntilIdle(); }
    static engine::Vec2 ScreenMiddle() { return engine::ScreenMiddle(); }
    void SwipeFromMiddle(engine::Vec2 offset, int frames) { session_->SwipeFromMiddle(offset, frames); }

    ScopedGameGlobals globals;
    // The frame time of the next launch.
    double frameTime = 1.0 / 60.0;
    std::shared_ptr<const RollerLevelDatabase> levels;
    // The number of the level started last, and whether the last finish came through an advert.
    int levelNumber = 0;
    bool watchedAds = false;

    // Read once per test program.
    static const SkinLibrary& ShippedSkins() {
        static const SkinLibrary skins = LoadSkinLibrary(ROLLER_SOURCE_DIR "/content/skins.json");
        return skins;
    }

private:
    // Records what the scene's game tells the layers above it.
    void Hear(GameEvents& events) {
        heard.Clear();
        auto note = [this](const char* name) { return [this, name] { raised.push_back(name); }; };
        heard.Add(events.onLevelStarted, [this](int number) {
            raised.push_back("started");
            levelNumber = number;
        });
        heard.Add(events.onLevelFinished, [this](int, bool watched) {
            raised.push_back("finished");
            watchedAds = watched;
        });
        heard.Add(events.onProgressChanged, [this](float) { raised.push_back("progress"); });
        heard.Add(events.onKeysChanged, note("keys"));
        heard.Add(events.onLevelReplayed, note("replayed"));
        heard.Add(events.onMove, note("move"));
        heard.Add(events.onSwipe, note("swipe"));
        heard.Add(events.onCoinCollected, note("coin"));
        heard.Add(events.onKeyCollected, note("key"));
        heard.Add(events.onCoinTouched, note("touch"));
        heard.Add(events.onWin, note("win"));
    }

    std::vector<std::string> raised;
    engine::Subscriptions heard;
    std::unique_ptr<app::GameSession> session_;
};
