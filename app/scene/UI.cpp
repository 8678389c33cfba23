// The canvas: a full-screen, invisible swipe area first, so every widget
// added after it lies on top and takes its own presses; then the UI hub and
// the game's sound cues.
#include "app/scene/SceneParts.h"

#include "app/scene/GameUIScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UITouchHandler.h"
#include "ui/GameAudioController.h"
#include "ui/UIController.h"

namespace app::scene {

void BuildUI(engine::Scene& scene, bool devPanel) {
    engine::SceneObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0);

    engine::SceneObject* touch = scene.CreateObject("Touch Area", canvasObject);
    engine::RectTransform& rect = engine::RectTransform::Of(*touch);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto* image = touch->AddComponent<engine::Image>();
    image->SetColor(engine::ColorRGBA::Clear());
    touch->AddComponent<UITouchHandler>();

    BuildGameUI(scene, *scene.CreateObject("UI Controller", canvasObject)->AddComponent<UIController>(), devPanel);
    scene.CreateObject("Game Audio")->AddComponent<GameAudioController>();
}

}  // namespace app::scene
