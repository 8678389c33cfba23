// The camera: perspective, tilted to look down at the board with world X to
// the right and world Z up the screen. The framing moves it per level.
#include "app/scene/SceneBuilders.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/CameraController.h"

namespace app::scene {

void BuildCamera(engine::Scene& scene) {
    engine::SceneObject* o = scene.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetEulerAngles({62.0f, 0.0f, 0.0f});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(1000.0f);
    camera->SetBackgroundColor({0.55f, 0.75f, 0.95f});
    o->AddComponent<CameraController>();
}

}  // namespace app::scene
