/*
 * Registers one readiness condition that holds the banner back while the store or the chest room
 * is open.
 */
#include "store/BannerRule.h"

#include "framework/ads/AdsManager.h"
#include "store/ChestRoomController.h"
#include "store/StoreUIController.h"

namespace Zandrel::UI {
namespace {

bool NoStoreScreenOpen() { return !StoreUIController::IsStoreOpened() && !ChestRoomController::IsChestRoomOpened(); }

}  // namespace

void KeepBannerOffStoreScreens() {
    auto& conditions = AdsManager::ExtraBannerReadyConditions();
    // The condition is stored as a plain function pointer, so target can recognise it; conditions
    // holding another kind of callable yield null here and are passed over.
    for (const AdsManager::ReadyCondition& condition : conditions)
        if (auto* f = condition.target<bool (*)()>(); f && *f == &NoStoreScreenOpen) return;
    conditions.push_back(&NoStoreScreenOpen);
}

}  // namespace Zandrel::UI
