// The ball: its controller and trigger volume on the root; the skin's
// visual becomes a child when the board applies the selected skin.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "engine/physics/TriggerVolume.h"
#include "game/PlayerController.h"

namespace app::scene {

PlayerController* BuildBall(engine::Scene& scene) {
    engine::SceneObject* o = scene.CreateObject("Ball");
    o->SetTag("Player");
    o->transform().SetPosition({0.5f, 0.5f, 0.5f});
    o->AddComponent<engine::SphereTrigger>(0.5f);
    return o->AddComponent<PlayerController>();
}

}  // namespace app::scene
