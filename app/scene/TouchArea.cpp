// The canvas: a full-screen, invisible swipe area first, so every widget
// added after it lies on top and takes its own presses.
#include "app/scene/SceneBuilders.h"

#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "framework/ui/ScreenRatio.h"
#include "game/UITouchHandler.h"

namespace app::scene {

engine::SceneObject* BuildTouchArea(engine::Scene& scene) {
    engine::SceneObject* canvas = MakeCanvas(scene, "Canvas", 0);
    Zandrel::FollowScreenRatio(*canvas);
    engine::SceneObject* touch = MakeFill(scene, "Touch Area", canvas);
    AddImage(*touch, engine::ColorRGBA::Clear())->SetRaycastTarget(true);
    touch->AddComponent<UITouchHandler>();
    return canvas;
}

}  // namespace app::scene
