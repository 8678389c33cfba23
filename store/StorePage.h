#pragma once
// One page of the store screen: a grid of cells, one per product, taken
// from the "StoreItem" pool. The grid places the cells as they are taken
// and is switched off 0.1 s later. A horizontal swipe over the page turns the store's page.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class GridLayoutGroup;
}

namespace Zandrel {
class Pool;
}

namespace Zandrel::UI {

class StoreItemUI;
class StoreProduct;

class StorePage : public engine::Component, public engine::PointerUpHandler {
public:
    static constexpr float GRID_OFF_DELAY = 0.1f;
    // A swipe: at least this far sideways (canvas units), and more sideways than up or down.
    static constexpr float SWIPE_UNITS = 100;

    // Authored.
    engine::GridLayoutGroup* gridLayourGroup = nullptr;

    std::vector<StoreItemUI*> storeItemsList;
    std::shared_ptr<Pool> storeItemPool;

    const std::vector<StoreItemUI*>& StoreItemsList() const { return storeItemsList; }

    void Init(const std::vector<StoreProduct*>& products);
    void UpdatePage();
    void OnPointerUp(const engine::PointerEventData& event) override;

private:
    TweenCasePtr gridOffCase;
};

}  // namespace Zandrel::UI
