/*
 * Runs the game on a headless host one fixed step at a time and feeds it finger input between
 * steps. The constructor seeds the random source and opens the settings before it loads content,
 * then loads the start-up scene and the game scene. Waits, taps and drags all advance through
 * Frame, which moves a headless platform's clock by the same dt as the scene.
 */
#include "app/GameSession.h"

#include <cmath>

#include "app/GameScene.h"
#include "app/Startup.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"

namespace app {

engine::Vec2 ScreenMiddle() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
}

namespace {

// Stored settings go in after the directory is opened, so they replace saved values under the same
// keys; the reload comes last to pick up both.
void OpenSettings(const SessionConfig& config) {
    if (config.dataDir.empty()) {
        // Nothing of an earlier session's directory may be written to.
        engine::PersistentData::Close();
    } else {
        engine::PersistentData::Open(config.dataDir);
    }
    for (const auto& [key, value] : config.storedSettings) engine::Prefs::SetString(key, value);
    Zandrel::GameSettingsPrefs::Reload();
}

}  // namespace

// The body must read config_, since the parameter has been moved from.
GameSession::GameSession(SessionConfig config) : config_(std::move(config)), input_(host_.GetScene()) {
    engine::Random::InitState(config_.seed);
    OpenSettings(config_);
    Options options;
    options.contentDir = config_.contentDir;
    options.requireConsent = config_.requireConsent;
    // A ready-made start-up wins outright: the config's audio and requireConsent are then not
    // used.
    startup_ = config_.startup ? config_.startup : LoadStartupContent(options, config_.audio);
    engine::Scene::Builder build = config_.build;
    if (!build) {
        std::shared_ptr<const RollerLevelDatabase> levels = config_.levels;
        if (!levels) levels = LoadLevelContent(options);
        // Leaves ready_ false with neither scene loaded, so callers check Ready() before stepping.
        if (!levels) return;
        build = [levels](engine::Scene& scene) { BuildGameScene(scene, levels); };
    }
    ready_ = true;
    host_.GetScene().Load(StartupScene(startup_));
    host_.GetScene().Load(build);
    Frame();
}

GameSession::~GameSession() {
    // This also runs for a session that never became ready.
    engine::Prefs::Save();
    EndStartup(startup_.get());
}

void GameSession::Frame() {
    // The time rules of the adverts read the platform's clock.
    if (auto* headless = dynamic_cast<engine::HeadlessPlatform*>(&engine::Platform::Current()))
        headless->AdvanceClock(config_.dt);
    host_.Frame(static_cast<float>(config_.dt));
}

void GameSession::Frames(long n) {
    for (long i = 0; i < n; ++i) Frame();
}

void GameSession::Wait(double seconds) {
    // Whole frames, rounding up, with slack for the sum of float steps.
    Frames(static_cast<long>(std::ceil(seconds / config_.dt - 1e-6)));
}

void GameSession::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    // With zero frames the loop would be skipped, and the finger would lift without a move or a
    // step.
    if (frames < 1) frames = 1;
    input_.PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        Frame();
        // Over 4 frames the finger reaches 25, 50, 75 and 100 percent of the way. No frame follows
        // the lift; the caller steps on.
        input_.PointerDrag(engine::Vec2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
    }
    input_.PointerUp(to);
}

void GameSession::SwipeFromMiddle(engine::Vec2 offset, int frames) {
    const engine::Vec2 from = ScreenMiddle();
    Drag(from, from + offset, frames);
}

void GameSession::Tap(engine::Vec2 screenPosition) {
    input_.PointerDown(screenPosition);
    Frame();
    input_.PointerUp(screenPosition);
    Frame();
}

bool GameSession::BallIdle() const {
    PlayerController* ball = LevelController::Ball();
    // A missing ball counts as idle, so UntilIdle returns true at once.
    return !ball || (!ball->IsMoving() && !ball->swipeMoveIenumerator.IsRunning());
}

bool GameSession::UntilIdle() {
    // Counted in frames, so a stopped clock cannot hold the run for ever.
    const long limit = static_cast<long>(std::ceil(kIdleLimitSeconds / config_.dt));
    // Idleness is tested before the limit, so a ball that settles on the last allowed frame still
    // succeeds. At dt 0.5 the limit is 60 frames.
    for (long i = 0; !BallIdle(); ++i) {
        if (i >= limit) return false;
        Frame();
    }
    return true;
}

}  // namespace app
