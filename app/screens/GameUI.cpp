/*
 * Builds the game's screens in one pass and hands the HUD and level-complete controllers to the
 * hub. MakeScreenCanvas gives a builder its canvas with the screen-ratio rule already on it.
 */
#include "app/screens/ScreenBuilders.h"

#include "app/scene/UIWidgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/ScreenRatio.h"
#include "ui/GameUIController.h"
#include "ui/SettingsUIController.h"
#include "ui/UIController.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;

engine::SceneObject* MakeScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::SceneObject* canvas = MakeCanvas(scene, name, sortingOrder);
    // BuildHud reads the ScreenRatioRule off the canvas it gets back, so this has to run first.
    Zandrel::FollowScreenRatio(*canvas);
    return canvas;
}

void BuildGameUI(engine::Scene& scene, UIController& hub, bool devPanel) {
    // The HUD comes first: the settings window and column below hang from its object.
    hub.gameUIController = BuildHud(scene, devPanel);
    hub.levelCompleteUIController = BuildLevelComplete(scene);
    hub.gameUIController->settingsWindow = BuildSettingsWindow(scene, hub.gameUIController->object());
    BuildSettingsColumn(scene, hub.gameUIController->object());
    BuildStoreScreen(scene);
    BuildChestRoom(scene);
}

}  // namespace app::screens
