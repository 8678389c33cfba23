#include "app/GameSession.h"

#include <cmath>

#include "app/GameScene.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"

namespace app {

engine::Vec2 ScreenMiddle() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
}

GameSession::GameSession(SessionConfig config) : config_(std::move(config)), input_(engine_.GetScene()) {
    engine::Random::InitState(config_.seed);
    Zandrel::GameSettingsPrefs::SetStorage(std::make_shared<Zandrel::MemorySettingsStorage>());
    GameContent content;
    content.levels = config_.levels ? config_.levels : LoadLevelContent(config_.contentDir);
    if (!content.levels) return;
    ready_ = true;
    engine_.GetScene().Load([content](engine::Scene& scene) { BuildGameScene(scene, content); });
}

GameSession::~GameSession() = default;

void GameSession::Frame() {
    engine_.Tick(static_cast<float>(config_.dt));
    // Keys count as down for the frame after they were pressed only.
    engine::Platform::Current().ClearKeysDown();
}

void GameSession::Frames(long n) {
    for (long i = 0; i < n; ++i) Frame();
}

void GameSession::Wait(double seconds) {
    // Whole frames, rounding up, with slack for the sum of float steps.
    Frames(static_cast<long>(std::ceil(seconds / config_.dt - 1e-6)));
}

void GameSession::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    input_.PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        Frame();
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
    return !ball || (!ball->IsMoving() && !ball->swipeMoveIenumerator.IsRunning());
}

bool GameSession::UntilIdle() {
    // Counted in frames, so a stopped clock cannot hold the run for ever.
    const long limit = static_cast<long>(std::ceil(kIdleLimitSeconds / config_.dt));
    for (long i = 0; !BallIdle(); ++i) {
        if (i >= limit) return false;
        Frame();
    }
    return true;
}

}  // namespace app
