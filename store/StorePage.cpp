#include "store/StorePage.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "store/StoreController.h"
#include "store/StoreItemUI.h"
#include "store/StoreUIController.h"

namespace Zandrel::UI {

void StorePage::Init(const std::vector<StoreProduct*>& products) {
    storeItemPool = PoolManager::GetPoolByName(StoreUIController::STORE_ITEM_POOL_NAME);
    storeItemsList.clear();
    gridLayourGroup->SetEnabled(true);
    const int selected = StoreController::GetSelectedProductSkinID(StoreUIController::CurrentProductType());
    for (StoreProduct* product : products) {
        engine::SceneObject* cell =
            storeItemPool ? storeItemPool->GetPooledObject(PooledObjectSettings(true).SetParrent(&transform()))
                          : nullptr;
        auto* item = cell ? cell->GetComponent<StoreItemUI>() : nullptr;
        if (!item) {
            engine::Log::Error("[Store Module] The \"StoreItem\" pool gives no cell; the page shows fewer products.");
            break;
        }
        storeItemsList.push_back(item);
        cell->transform().SetLocalScale({1, 1, 1});
        item->Init(product, product->id == selected);
    }
    // The grid places the cells once; after that they stay where they are.
    if (gridOffCase) gridOffCase->Kill();
    const engine::Ref<StorePage> self(this);
    gridOffCase = Tween::DelayedCall(GRID_OFF_DELAY, [self] {
        if (self) self->gridLayourGroup->SetEnabled(false);
    });
}

void StorePage::UpdatePage() {
    const int selected = StoreController::GetSelectedProductSkinID(StoreUIController::CurrentProductType());
    for (StoreItemUI* item : storeItemsList)
        if (item->ProductRef) item->UpdateItem(item->ProductRef->id == selected);
}

}  // namespace Zandrel::UI
