/*
 * Keeps the record of which products are owned and which ball and environment skins are selected,
 * and carries it to and from the save file. Awake prepares the catalogue and loads the record,
 * then Start puts up the selected scenery. Unlocking and buying change the record, select the
 * product and save; a selection by itself waits for a later save, such as on loss of focus. A save
 * file that could not be read is held back from overwriting until a later read settles its state.
 * The static methods work on the one instance and do nothing, or answer with empty data, without
 * it.
 */
#include "store/StoreController.h"

#include <optional>

#include "framework/storage/Serializer.h"
#include "store/CharacterSkinProduct.h"
#include "store/EnvironmentSkinProduct.h"

namespace Zandrel::UI {
namespace {

// The index into selectedThisRun; TakeBackFile relies on the same order.
size_t Slot(StoreProductType type) { return IsCharacterSkin(type) ? 0 : 1; }

}  // namespace

void StoreController::Awake() {
    // Must precede LoadSave, which goes through the catalogue for default skins and selections.
    if (storeDatabase) storeDatabase->Init();
    isInitialized = true;
    LoadSave();
}

void StoreController::Start() {
    // The board puts on the selected ball skin itself, as it starts.
    const int id = SelectedEnvironmentSkinId();
    if (!IsProductUnlocked(id)) return;
    for (const auto& product : Database().Products())
        if (product && product->id == id) {
            if (const auto* world = dynamic_cast<const EnvironmentSkinProduct*>(product.get())) world->Apply();
            return;
        }
}

void StoreController::OnDestroy() {
    // Save writes the record of `instance`, whichever object calls it, so another object's end
    // must not trigger it.
    if (!IsInstance()) return;
    Save();
}

const BallData* StoreController::SelectedBallSkin() {
    const auto* skin = GetSelectedProduct<CharacterSkinProduct>(StoreProductType::CharacterSkin);
    return skin ? skin->SkinData() : nullptr;
}

void StoreController::OnApplicationFocus(bool hasFocus) {
    // A mobile system may end an app in the background without destroying its objects, so the
    // record is written now.
    if (!hasFocus) Save();
}

const StoreDatabase& StoreController::Database() {
    static const StoreDatabase empty;
    return instance && instance->storeDatabase ? *instance->storeDatabase : empty;
}

const StoreSaveData& StoreController::SavedData() {
    static const StoreSaveData none;
    return instance ? instance->savedData : none;
}

int StoreController::GetSelectedProductSkinID(StoreProductType type) {
    const StoreSaveData& data = SavedData();
    return IsCharacterSkin(type) ? data.selectedCharacterSkinId : data.selectedEnvironmentSkinId;
}

void StoreController::SetSelectedProductSkinID(StoreProductType type, int id) {
    if (!instance) return;
    StoreSaveData& data = instance->savedData;
    (IsCharacterSkin(type) ? data.selectedCharacterSkinId : data.selectedEnvironmentSkinId) = id;
}

// An unknown id is logged and answered with the first product, so a result does not prove that the
// id exists; an empty catalogue gives nullptr.
StoreProduct* StoreController::GetProduct(int id) {
    const auto& products = Database().Products();
    for (const auto& product : products)
        if (product && product->id == id) return product.get();
    engine::Log::Error("Product with id: " + std::to_string(id) + " is not found.");
    return products.empty() ? nullptr : products.front().get();
}

// True means that the selection changed: an unowned or already selected product gives false and no
// event. The record is set before the event, so listeners see the new id.
bool StoreController::TryToSelectProduct(StoreProduct* product) {
    if (!instance || !product || !IsProductUnlocked(product->id)) return false;
    if (GetSelectedProductSkinID(product->type) == product->id) return false;
    SetSelectedProductSkinID(product->type, product->id);
    // Defaults are not marked as the player's choice; otherwise TakeBackFile would put them over
    // the selection in a recovered file.
    if (!instance->loadingDefaults) instance->selectedThisRun[Slot(product->type)] = true;
    OnProductSelected.Invoke(product);
    return true;
}

void StoreController::UnlockProduct(int id) {
    if (!instance) return;
    // Ownership goes first, as TryToSelectProduct refuses a product that is not owned.
    instance->savedData.UnlockProduct(id);
    TryToSelectProduct(id);
    Save();
}

// CanBeUnlocked is the gate: a placeholder answers false and nothing changes. An environment
// skin's Unlock only schedules its scenery, so the record and the selection event come before it
// appears.
bool StoreController::TryToBuyProduct(StoreProduct* product) {
    if (!instance || !product || !product->CanBeUnlocked()) return false;
    product->Unlock();
    instance->savedData.UnlockProduct(product->id);
    TryToSelectProduct(product->id);
    Save();
    return true;
}

void StoreController::LoadSave() {
    StoreController* store = instance;
    if (!store) return;
    store->savePending = false;
    store->selectedThisRun[0] = store->selectedThisRun[1] = false;
    const auto loaded = Serializer::DeserializeFromPDP<StoreSaveData>(SAVE_FILE_NAME, false);
    store->savedData = loaded.value;
    // Must be set before the defaults below are unlocked, since each UnlockProduct calls Save,
    // which would otherwise write over the file that could not be read.
    store->saveHeld =
        loaded.status == Serializer::Status::Unreadable || loaded.status == Serializer::Status::DamagedInPlace;
    if (!store->savedData.unlockedProductsIds.empty()) {
        store->CheckSelections();
        return;
    }
    engine::Log::Info("[Store Module] Default skins initialization.");
    store->loadingDefaults = true;
    // Each default is also selected, so the last of a type wins: with ball skins 1 and 2 as
    // defaults, 2 ends up selected.
    for (int id : Database().GetDefaultSkinsIDs()) UnlockProduct(id);
    store->loadingDefaults = false;
}

// Repairs each type's selection after loading. It has its own lookup because GetProduct would log
// an error and return another product for an unknown id.
void StoreController::CheckSelections() {
    auto sameType = [](const StoreProduct* p, StoreProductType type) {
        return p && IsCharacterSkin(p->type) == IsCharacterSkin(type);
    };
    auto find = [](int id) -> const StoreProduct* {
        for (const auto& product : Database().Products())
            if (product && product->id == id) return product.get();
        return nullptr;
    };
    for (StoreProductType type : {StoreProductType::CharacterSkin, StoreProductType::EnvironmentSkin}) {
        const int selected = GetSelectedProductSkinID(type);
        // A product gone from the catalogue may stay selected; one of the other type may not.
        const StoreProduct* product = find(selected);
        // An owned environment in the ball slot fails the type test and is replaced.
        if (IsProductUnlocked(selected) && (!product || sameType(product, type))) continue;
        // The type's default, the last one as a first launch selects it; else the first owned of the type.
        std::optional<int> fallback;
        for (const auto& product : Database().Products())
            if (sameType(product.get(), type) && product->IsDefault() && IsProductUnlocked(product->id))
                fallback = product->id;
        // Runs only when no default of the type is owned, and stops at the first match. Owned ids
        // that left the catalogue are passed over, as their type is unknown.
        for (size_t i = 0; !fallback && i < savedData.unlockedProductsIds.size(); ++i)
            if (sameType(find(savedData.unlockedProductsIds[i]), type)) fallback = savedData.unlockedProductsIds[i];
        if (!fallback && selected == 0) continue;  // nothing of the type chosen yet
        const int now = fallback.value_or(0);
        engine::Log::Warning(
            {"[Store Module] ", SAVE_FILE_NAME, " selects ",
             IsCharacterSkin(type) ? "ball skin " : "environment skin ", std::to_string(selected),
             IsProductUnlocked(selected) ? ", a product of the other type; " : ", which is not owned; ",
             std::to_string(now), " is selected instead."});
        // Set directly, with no event, no selectedThisRun mark and no save; the repair reaches the
        // file with the next save.
        SetSelectedProductSkinID(type, now);
    }
}

void StoreController::Save() {
    StoreController* store = instance;
    if (!store) return;
    bool& saveHeld = store->saveHeld;
    bool& savePending = store->savePending;
    if (saveHeld) {
        // The file is read again before anything is written, as it may have become readable since
        // loading.
        const auto again = Serializer::DeserializeFromPDP<StoreSaveData>(SAVE_FILE_NAME, false);
        switch (again.status) {
            case Serializer::Status::Unreadable:
            case Serializer::Status::DamagedInPlace:
                engine::Log::Error(
                    {"[Store Module] ", SAVE_FILE_NAME,
                     " still cannot be read; it is not written over and this run's changes stay in "
                     "memory."});
                return;
            // Merged before writing, so what the file held is kept. The two cases below have no
            // record to merge and go straight to the write.
            case Serializer::Status::Read: store->TakeBackFile(again.value); break;
            case Serializer::Status::Missing:
            case Serializer::Status::Damaged: break;
        }
        saveHeld = false;
    }
    if (Serializer::SerializeToPDP(store->savedData, SAVE_FILE_NAME)) {
        if (savePending) engine::Log::Info({"[Store Module] ", SAVE_FILE_NAME, " is saved again."});
        savePending = false;
        return;
    }
    // Only makes the next successful save log its recovery; each save writes the whole record
    // anyway.
    savePending = true;
    engine::Log::Error({"[Store Module] ", SAVE_FILE_NAME,
                        " could not be saved; the record stays in memory and the next save writes it."});
}

// Starts from the file and adds this run: a file owning 1 and 2 with 3 unlocked in memory gives
// all three. The file's selections stand unless that type was chosen in this run.
void StoreController::TakeBackFile(const StoreSaveData& file) {
    StoreSaveData merged = file;
    for (int id : savedData.unlockedProductsIds) merged.UnlockProduct(id);
    if (selectedThisRun[0]) merged.selectedCharacterSkinId = savedData.selectedCharacterSkinId;
    if (selectedThisRun[1]) merged.selectedEnvironmentSkinId = savedData.selectedEnvironmentSkinId;
    engine::Log::Warning({"[Store Module] ", SAVE_FILE_NAME,
                          " can be read again; its record is taken back with this run's unlocks added."});
    savedData = std::move(merged);
}

}  // namespace Zandrel::UI
