// The store and its catalogue.
#include "app/screens/ScreenBuilders.h"

#include "engine/core/Scene.h"
#include "game/LevelController.h"
#include "store/StoreController.h"

namespace app::screens {

void BuildStore(engine::Scene& scene, std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue) {
    scene.CreateObject("Store")->AddComponent<Zandrel::UI::StoreController>()->storeDatabase = std::move(catalogue);
    // The board, built before, asks for the ball skin to start with; the store knows the selection.
    if (auto* board = scene.FindObjectOfType<LevelController>(true))
        board->selectedBallSkin = &Zandrel::UI::StoreController::SelectedBallSkin;
}

}  // namespace app::screens
