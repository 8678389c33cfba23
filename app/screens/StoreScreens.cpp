// The store screen and the chest room. Minimal form: their controllers only,
// with no widgets yet; the HUD and the level-complete screen open them.

#include "app/screens/ScreenBuilders.h"
#include "engine/core/Scene.h"
#include "store/ChestRoomController.h"
#include "store/StoreUIController.h"

namespace app::scene {

void BuildStoreScreens(engine::Scene& scene) {
    scene.CreateObject("StoreUI")->AddComponent<Zandrel::UI::StoreUIController>();
    scene.CreateObject("ChestRoom")->AddComponent<Zandrel::UI::ChestRoomController>();
}

}  // namespace app::scene
