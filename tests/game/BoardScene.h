#pragma once
// The real game scene run headless over fixture levels, for scenario tests
// of the board, the ball, swipes, pickups and the camera.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "framework/audio/AudioController.h"
#include "game/GameController.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "tests/game/LevelTestUtil.h"
#include "ui/GameAudioController.h"
#include "tests/game/SilentGameAudio.h"

inline void PrintTo(GridPos p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

class BoardScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        platform->SetIsMobile(true);  // so vibrations reach the record
        engine::Platform::SetCurrent(platform);
        // The cooldown lives for the run; each test is a fresh run whose clock starts at 0.
        GameAudioController::lastVibrationTime = std::numeric_limits<float>::lowest();
    }
    void TearDown() override {
        session.reset();
        engine::Platform::SetCurrent(nullptr);
        engine::Log::ResetSink();
    }

    // How many times each cue was heard since the last call.
    static int Heard(const std::string& clip, const std::vector<Zandrel::AudioController::PlayedAudio>& played) {
        int n = 0;
        for (auto& p : played) n += p.clip == clip;
        return n;
    }
    static std::vector<Zandrel::AudioController::PlayedAudio> Played() {
        return Zandrel::AudioController::TakePlayedAudio();
    }
    size_t Vibrations() const { return platform->Vibrations().size(); }

    // Starts the game on `level` as the level with id `levelId` (which sets
    // its coins and key); the first frame has run when this returns.
    void Start(RollerLevel level, int levelId = 1, uint64_t seed = 7) {
        auto database = std::make_shared<RollerLevelDatabase>();
        database->levels.push_back(std::move(level));
        database->levels.push_back(LevelFromRows({"S.."}));
        levels = database;
        app::SessionConfig config;
        config.seed = seed;
        config.levels = database;
        config.storedSettings["settings_current_level_id"] = std::to_string(levelId);
        config.audio = SilentGameAudio();
        session = std::make_unique<app::GameSession>(config);
        ASSERT_TRUE(session->Ready());
    }
    void Start(const std::vector<std::string>& rows, int levelId = 1) { Start(LevelFromRows(rows), levelId); }

    static PlayerController& Ball() { return *LevelController::Ball(); }
    static GridPos Cell() { return Ball().LevelPosition(); }
    static int Unpainted() { return static_cast<int>(LevelController::unpaintedCells.size()); }
    void Frames(long n) { session->Frames(n); }
    // A roll asked of the board directly, as a swipe would.
    static void Roll(int x, int z) { LevelController::TryMovePlayer({x, 0, z}); }
    void RollAndRest(int x, int z) {
        Roll(x, z);
        session->UntilIdle();
    }

    std::shared_ptr<engine::HeadlessPlatform> platform = std::make_shared<engine::HeadlessPlatform>();
    std::shared_ptr<const RollerLevelDatabase> levels;
    std::unique_ptr<app::GameSession> session;
};
