// Game flow over the level database.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "game/GameController.h"

namespace app::scene {

void BuildGameFlow(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels) {
    scene.CreateObject("Game Controller")->AddComponent<GameController>()->rollerLevelDatabase = std::move(levels);
}

}  // namespace app::scene
