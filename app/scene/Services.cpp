// Services the game scene needs from its first frame. The tween runner is
// made here unless a start-up module has already made one that lives on.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "framework/tween/Tween.h"

namespace app::scene {

void BuildServices(engine::Scene& scene) {
    if (Zandrel::Tween::instance) return;
    // Fresh lists: nothing left over from an earlier run may fire here.
    Zandrel::Tween::Init();
    scene.CreateObject("Tween")->AddComponent<Zandrel::Tween>();
}

}  // namespace app::scene
