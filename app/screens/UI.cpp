// The UI on the swipe area's canvas: the UI hub with the game's screens,
// then the game's sound cues.
#include "app/screens/ScreenBuilders.h"

#include "app/scene/SceneBuilders.h"
#include "engine/core/Scene.h"
#include "ui/GameAudioController.h"
#include "ui/UIController.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;

void BuildUI(engine::Scene& scene, bool devPanel) {
    engine::SceneObject* canvasObject = BuildTouchArea(scene);
    BuildGameUI(scene, *scene.CreateObject("UI Controller", canvasObject)->AddComponent<UIController>(),
                devPanel);
    scene.CreateObject("Game Audio")->AddComponent<GameAudioController>();
}

}  // namespace app::screens
