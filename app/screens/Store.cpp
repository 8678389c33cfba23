// The store and its catalogue.
#include "app/screens/ScreenBuilders.h"

#include "engine/core/Scene.h"
#include "store/StoreController.h"

namespace app::scene {

// Creates the store object and moves the shared catalogue into its controller, which saves copying
// the pointer once more.
void BuildStore(engine::Scene& scene, std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue) {
    scene.CreateObject("Store")->AddComponent<Zandrel::UI::StoreController>()->storeDatabase = std::move(catalogue);
}

}  // namespace app::scene
