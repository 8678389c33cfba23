// Game flow over the level database, and the events the game raises.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "game/GameController.h"
#include "game/GameEvents.h"

namespace app::scene {

void BuildGameFlow(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels) {
    engine::SceneObject* flow = scene.CreateObject("Game Controller");
    flow->AddComponent<GameController>()->rollerLevelDatabase = std::move(levels);
    flow->AddComponent<GameEvents>();
}

}  // namespace app::scene
