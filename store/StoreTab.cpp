/*
 * Colours a tab as active or inactive and hands a tap, with the tab's type, to the store screen.
 * OnClick does not recolour the tab; that takes a call to SetActiveState.
 */
#include "store/StoreTab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

namespace Zandrel::UI {

void StoreTab::SetActiveState(bool active) {
    frontPanelImage->SetColor(active ? frontSelectedColor : frontNeutralColor);
    backPanelImage->SetColor(active ? backSelectedColor : backNeutralColor);
    text->SetColor(active ? selectedTextColor : neutralTextColor);
    backPanelImage->SetSprite(active ? selectedPanelSprite : neutralPanelSprite);
}

void StoreTab::OnClick() {
    if (StoreUIController::instance) StoreUIController::instance->OnTabPressed(type);
}

}  // namespace Zandrel::UI
