#pragma once
// The board of the scene. Minimal form, to be filled in with the board:
// it only keeps the level it was given, so that game flow can set up and
// take down levels.

#include "engine/core/Component.h"
#include "game/RollerLevel.h"

class LevelController : public engine::Component {
public:
    static LevelController* instance;

    static const RollerLevel* CurrentLevel() { return currentLevel; }
    static void SetCurrentLevel(const RollerLevel* level) { currentLevel = level; }

    static void InitLevel(const RollerLevel& level);
    static void DisposeLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    static const RollerLevel* currentLevel;
};
