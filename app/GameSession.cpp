/*
 * Starts a headless game from a SessionConfig: settings first, then the start-up content and a
 * scene builder, then the two scenes in that order. Without levels or a builder it loads no scene,
 * so callers check Ready() first. Afterwards they step frames until the ball rests.
 */
#include "app/GameSession.h"

#include <cmath>

#include "app/GameScene.h"
#include "app/Startup.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"

namespace app {

namespace {

void OpenSettings(const SessionConfig& config) {
    if (config.dataDir.empty()) {
        // Nothing of an earlier session's directory may be written to.
        engine::PersistentData::Close();
    } else {
        engine::PersistentData::Open(config.dataDir);
    }
    // Written after the directory is opened, so a stored value here replaces one saved there under
    // the same key.
    for (const auto& [key, value] : config.storedSettings) engine::Prefs::SetString(key, value);
    Zandrel::GameSettingsPrefs::Reload();
}

}  // namespace

// The base class is built before config_, so it reads config before the move empties it.
GameSession::GameSession(SessionConfig config)
    : HeadlessRun(engine::HeadlessConfig{config.seed, config.dt, nullptr, config.onFed}), config_(std::move(config)) {
    OpenSettings(config_);
    Options options;
    options.contentDir = config_.contentDir;
    options.requireConsent = config_.requireConsent;
    startup_ = config_.startup ? config_.startup : LoadStartupContent(options, config_.audio);
    engine::Scene::Builder build = config_.build;
    if (!build) {
        std::shared_ptr<const RollerLevelDatabase> levels = config_.levels;
        if (!levels) levels = LoadLevelContent(options);
        if (!levels) return;
        build = [levels](engine::Scene& scene) { BuildGameScene(scene, levels); };
    }
    ready_ = true;
    Scene().Load(StartupScene(startup_, config_.locales));
    Scene().Load(build);
    if (config_.runFirstFrame) Frame();
}

GameSession::~GameSession() {
    engine::Prefs::Save();
    EndStartup(startup_.get());
}

bool GameSession::BallIdle() const {
    PlayerController* ball = LevelController::Ball();
    // With no ball on the board the wait ends at once.
    return !ball || (!ball->IsMoving() && !ball->swipeMoveIenumerator.IsRunning());
}

bool GameSession::UntilIdle() {
    // Counted in frames, so a stopped clock cannot hold the run for ever.
    const long limit = static_cast<long>(std::ceil(kIdleLimitSeconds / config_.dt));
    // With dt 0.5 the limit is 60 frames; a ball that rests after the 60th still returns true, as
    // idleness is tested first.
    for (long i = 0; !BallIdle(); ++i) {
        if (i >= limit) return false;
        Frame();
    }
    return true;
}

}  // namespace app
