#include "store/StoreController.h"

#include "game/LevelController.h"

namespace Zandrel::UI {

void StoreController::Awake() {
    IsInitialized = true;
    LevelController::selectedBallSkin = &SelectedBallSkin;
}

void StoreController::OnDestroy() {
    if (IsInstance()) LevelController::selectedBallSkin = nullptr;
}

StoreProduct* StoreController::GetProduct(int id) {
    if (!instance || !instance->storeDatabase) return nullptr;
    for (auto& p : instance->storeDatabase->Products())
        if (p && p->id == id) return p.get();
    return nullptr;
}

int StoreController::GetSelectedProductSkinID(StoreProductType type) {
    if (!instance) return 0;
    return type == StoreProductType::CharacterSkin ? instance->selectedCharacterSkinId
                                                   : instance->selectedEnvironmentSkinId;
}

void StoreController::SetSelectedProductSkinID(StoreProductType type, int id) {
    if (!instance) return;
    (type == StoreProductType::CharacterSkin ? instance->selectedCharacterSkinId
                                             : instance->selectedEnvironmentSkinId) = id;
}

StoreProduct* StoreController::GetSelectedProduct(StoreProductType type) {
    StoreProduct* p = GetProduct(GetSelectedProductSkinID(type));
    return p && p->type == type ? p : nullptr;
}

const BallData* StoreController::SelectedBallSkin() {
    StoreProduct* product = GetSelectedProduct(StoreProductType::CharacterSkin);
    if (!product) {
        TryToSelectProduct(1);
        product = GetSelectedProduct(StoreProductType::CharacterSkin);
    }
    const auto* skin = dynamic_cast<const CharacterSkinProduct*>(product);
    return skin ? skin->SkinData() : nullptr;
}

bool StoreController::TryToSelectProduct(int id) {
    StoreProduct* p = GetProduct(id);
    if (!p || GetSelectedProductSkinID(p->type) == id) return false;
    SetSelectedProductSkinID(p->type, id);
    return true;
}

}  // namespace Zandrel::UI
