// The canvas: a full-screen, invisible swipe area first, so every widget
// added after it lies on top and takes its own presses; then the UI hub and
// the game's sound cues.
#include "app/scene/SceneParts.h"

#include "app/scene/GameUIScene.h"
#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/UITouchHandler.h"
#include "ui/GameAudioController.h"
#include "ui/UIController.h"

namespace app::scene {

void BuildUI(engine::Scene& scene, bool devPanel) {
    engine::SceneObject* canvasObject = MakeCanvas(scene, "Canvas", 0);

    engine::SceneObject* touch = MakeFill(scene, "Touch Area", canvasObject);
    AddImage(*touch, engine::ColorRGBA::Clear())->SetRaycastTarget(true);
    touch->AddComponent<UITouchHandler>();

    BuildGameUI(scene, *scene.CreateObject("UI Controller", canvasObject)->AddComponent<UIController>(), devPanel);
    scene.CreateObject("Game Audio")->AddComponent<GameAudioController>();
}

}  // namespace app::scene
