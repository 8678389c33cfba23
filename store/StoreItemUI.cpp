/*
 * Draws one store cell from its product's state and turns a tap into a selection or an
 * explanation. Init stores the product that drawing and taps read, then draws through UpdateItem,
 * which can run again whenever ownership or selection changes. The highlight shares the outline
 * with the selected look, so whichever was drawn last is what shows.
 */
#include "store/StoreItemUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "store/ApplyProduct.h"
#include "store/StoreController.h"
#include "store/StoreUIController.h"

namespace Zandrel::UI {

void StoreItemUI::Init(StoreProduct* product, bool isSelected) {
    ProductRef = product;
    UpdateItem(isSelected);
}

void StoreItemUI::UpdateItem(bool isSelected) {
    if (!ProductRef) {
        engine::Log::Error("Store Items is not initialized.");
        return;
    }
    isHighlighted = false;
    backImage->SetColor(isSelected ? backColorSelected : backColorNeutral);
    outlineImage->SetColor(isSelected ? outlineColorSelected : outlineColorNeutral);
    if (ProductRef->IsUnlocked()) {
        productImage->SetTexture(ProductRef->UnlockedIcon());
        productImage->SetColor(engine::ColorRGBA::White());
    } else {
        productImage->SetTexture(ProductRef->LockedIcon());
        productImage->SetColor(lockedImageColor);
    }
    // Comes last so that a placeholder's tint replaces the locked or unlocked one set above; its
    // picture stays.
    if (ProductRef->IsDummy()) productImage->SetColor(dummyImageColor);
}

void StoreItemUI::SetHighlightState(bool active) {
    isHighlighted = active;
    outlineImage->SetColor(active ? outlineColorSelected : outlineColorNeutral);
}

void StoreItemUI::OnClick() {
    if (!ProductRef) return;
    if (!ProductRef->IsUnlocked()) {
        if (StoreUIController* store = StoreUIController::instance) store->OnLockedCellPressed(*ProductRef);
        return;
    }
    StoreController::TryToSelectProduct(ProductRef->id);
    // Applied even when it was selected already.
    ApplyProduct(*ProductRef);
}

}  // namespace Zandrel::UI
