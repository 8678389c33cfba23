#include "game/LevelController.h"

LevelController* LevelController::instance = nullptr;
const RollerLevel* LevelController::currentLevel = nullptr;

void LevelController::InitLevel(const RollerLevel& level) {
    SetCurrentLevel(&level);
}

void LevelController::DisposeLevel() {
    SetCurrentLevel(nullptr);
}

void LevelController::Awake() {
    instance = this;
}

void LevelController::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    currentLevel = nullptr;  // the level belongs to the database of the scene going away
}
