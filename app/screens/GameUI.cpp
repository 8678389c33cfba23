#include "app/screens/ScreenBuilders.h"

#include "ui/GameUIController.h"
#include "ui/UIController.h"

namespace app::scene {

void BuildGameUI(engine::Scene& scene, UIController& hub, bool devPanel) {
    hub.gameUIController = BuildHud(scene, devPanel);
    hub.levelCompleteUIController = BuildLevelComplete(scene);
    BuildSettingsWindow(scene, hub.gameUIController->object());
    BuildSettingsColumn(scene, hub.gameUIController->object());
    BuildStoreScreen(scene);
    BuildChestRoom(scene);
}

}  // namespace app::scene
