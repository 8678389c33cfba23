#pragma once
// The game scene built in code, with the content it reads. Minimal form, to
// be filled in with the board, camera, HUD and store: the singletons game
// flow calls and the level database.

#include <memory>

#include "app/Options.h"
#include "engine/core/Scene.h"
#include "game/RollerLevelDatabase.h"

namespace app {

// The levels of the content directory; nullptr, with an error line naming the
// file, when it holds no valid level (the game cannot start then).
std::shared_ptr<const RollerLevelDatabase> LoadLevelContent(const Options& options);

void BuildGameScene(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels);

}  // namespace app
