#pragma once
// Ownership and selection of store products. Minimal form: selection kept in
// memory, every product counts as owned, no save file yet.

#include <memory>

#include "engine/core/SceneSingleton.h"
#include "store/StoreDatabase.h"
#include "store/StoreProduct.h"

namespace Zandrel::UI {

class StoreController : public engine::SceneSingleton<StoreController> {
public:
    inline static bool IsInitialized = false;

    std::shared_ptr<const StoreDatabase> storeDatabase;

    void Awake() override;
    void OnDestroy() override;

    // nullptr when no product has the id.
    static StoreProduct* GetProduct(int id);
    static int GetSelectedProductSkinID(StoreProductType type);
    static void SetSelectedProductSkinID(StoreProductType type, int id);
    // The product in the selection slot of `type`; nullptr while nothing of that type is selected.
    static StoreProduct* GetSelectedProduct(StoreProductType type);
    static bool TryToSelectProduct(int id);
    // A random product the player does not own; nullptr when every one is
    // owned, which in this form is always.
    static StoreProduct* GetRandomLockedProduct() { return nullptr; }
    // The selected ball skin's data; with none selected yet the product with
    // id 1 is selected first. nullptr when there is still none. The board
    // asks for it through LevelController::selectedBallSkin when the scene starts.
    static const BallData* SelectedBallSkin();

private:
    int selectedCharacterSkinId = 0;
    int selectedEnvironmentSkinId = 0;
};

}  // namespace Zandrel::UI
