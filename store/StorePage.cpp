#include "store/StorePage.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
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
    // The grid places the cells at once, and on its own passes until it is
    // switched off; after that they stay where they are. A page taken fresh
    // from its pool has its first pass a frame later, and a long frame then
    // (the store's first drawing can take 0.1 s) would end the delay before it.
    gridLayourGroup->Arrange();
    if (gridOffCase) gridOffCase->Kill();
    const engine::Ref<StorePage> self(this);
    gridOffCase = Tween::DelayedCall(GRID_OFF_DELAY, [self] {
        if (self) self->gridLayourGroup->SetEnabled(false);
    });
}

void StorePage::OnPointerUp(const engine::PointerEventData& event) {
    const engine::Vec2 moved = event.position - event.pressPosition;
    const float scale = engine::RectTransform::Of(object()).ScreenScale().x;
    if (scale <= 0 || std::abs(moved.x) < SWIPE_UNITS * scale || std::abs(moved.x) <= std::abs(moved.y)) return;
    // The finger going left brings the next page in from the right.
    if (StoreUIController* store = StoreUIController::instance)
        store->ShowPage(store->currentPageIndex + (moved.x < 0 ? 1 : -1));
}

void StorePage::UpdatePage() {
    const int selected = StoreController::GetSelectedProductSkinID(StoreUIController::CurrentProductType());
    for (StoreItemUI* item : storeItemsList)
        if (item->ProductRef) item->UpdateItem(item->ProductRef->id == selected);
}

}  // namespace Zandrel::UI
