/*
 * Describes the store screen and the chest room as two JSON sections, each read from its
 * controller's instance. Either section is null while that instance does not exist; once it does,
 * the widgets read here must already be in place. What is drawn, such as texts and button states,
 * stands beside the saved data, such as owned and selected ids, so a difference between them shows
 * in the dump.
 */
#include "app/StoreStateDump.h"

#include "framework/motion/CountUp.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/ChestRoomController.h"
#include "store/ChestUIBehaviour.h"
#include "store/StoreController.h"
#include "store/StoreItemUI.h"
#include "store/StorePage.h"
#include "store/StoreUIController.h"

namespace app {

using json = nlohmann::ordered_json;
using namespace Zandrel::UI;

json DumpStore() {
    const StoreUIController* screen = StoreUIController::instance;
    if (!screen) return nullptr;
    json j;
    j["open"] = StoreUIController::IsStoreOpened();
    j["tab"] = IsCharacterSkin(screen->currentProductType) ? "CharacterSkin" : "EnvironmentSkin";
    j["page"] = screen->currentPageIndex;
    j["pages"] = screen->pagesList.size();
    j["coins_text"] = Zandrel::CountedText(screen->coinsAmountText);
    // Both selections are given whichever tab is open; the "selected" flag of a cell below
    // concerns the open tab's product type only.
    j["selected"] = {{"ball", StoreController::SelectedCharacterSkinId()},
                     {"environment", StoreController::SelectedEnvironmentSkinId()}};
    j["owned"] = StoreController::SavedData().unlockedProductsIds;
    j["animation_running"] = StoreUIController::IsAnimationRunning();
    // A hidden button is reported as "hidden" even when the unlock is also short, because its
    // visibility is tested first.
    j["unlock_random"] = !screen->unlockRandomButtonObject->ActiveSelf() ? "hidden"
                         : screen->IsUnlockShort()                      ? "short"
                                                                        : "ready";
    if (screen->IsMessageShown()) {
        const engine::Text* line = screen->messageText;
        // The title can be up without its text line: an inactive line gives null, not its leftover
        // text.
        j["message"] = {{"title", screen->messageTitle->GetText()},
                        {"text", line->object().ActiveSelf() ? json(line->GetText()) : json(nullptr)}};
    } else {
        j["message"] = nullptr;
    }
    json cells = json::array();
    if (const StorePage* page = StoreUIController::CurrentPage()) {
        const int selected = StoreController::GetSelectedProductSkinID(screen->currentProductType);
        for (const StoreItemUI* cell : page->StoreItemsList()) {
            // Cells without a product are skipped, so a page of nine cells with seven products
            // gives seven entries, and an entry's index need not be the cell's.
            if (!cell->ProductRef) continue;
            cells.push_back({{"id", cell->ProductRef->id},
                             {"owned", cell->ProductRef->IsUnlocked()},
                             {"selected", cell->ProductRef->id == selected},
                             {"highlighted", cell->IsHighlighted()}});
        }
    }
    j["cells"] = cells;
    return j;
}

json DumpChest() {
    const ChestRoomController* room = ChestRoomController::instance;
    if (!room) return nullptr;
    json j;
    j["open"] = ChestRoomController::IsChestRoomOpened();
    j["keys_left"] = room->keysLeft;
    j["keys_lit"] = ChestRoomController::KeysDrawnLit();
    j["coins_text"] = Zandrel::CountedText(room->coinsText);
    json chests = json::array();
    for (const ChestUIBehaviour* chest : room->chestsBehavioursArray) {
        // The reward stays null until the chest is opened. After that a negative value reads
        // "prize" and any other is given as the number: -1 becomes "prize", 50 stays 50.
        const json reward = !chest->IsOpened() ? json(nullptr) : chest->Reward() < 0 ? json("prize") : json(chest->Reward());
        chests.push_back({{"opened", chest->IsOpened()}, {"reward", reward}});
    }
    j["chests"] = chests;
    j["offer_shown"] = ChestRoomController::IsExtraKeysOfferShown();
    j["close_enabled"] = room->closeChestRoomButton->Interactable();
    return j;
}

}  // namespace app
