#pragma once
// Ownership and selection of store products, kept in the save file
// "StoreData.dat" of the persistent data directory. One controller per
// scene; every operation is class-wide. It knows nothing of coins: callers
// pay, then buy. Selecting never applies a skin; the caller does.
//
// The save file: written after every unlock and purchase, when the app
// loses focus and when the controller goes. A write that fails is logged,
// the record stays in memory and the next save writes it. A file that
// cannot be decoded is moved aside before the first-launch defaults run; a
// file that cannot be read at all is never written over: each save first
// tries to read it again, and once it reads its record is taken back with
// this run's unlocks added. A loaded selection of a product not owned falls
// back to the type's default.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "store/StoreDatabase.h"
#include "store/StoreProduct.h"
#include "store/StoreSaveData.h"

class BallData;

namespace Zandrel::UI {

class StoreController : public engine::SceneSingleton<StoreController> {
public:
    static constexpr const char* SAVE_FILE_NAME = "StoreData.dat";
    using StoreCallBack = engine::Event<StoreProduct*>;
    // Raised after every selection that changed a slot, with the product
    // selected. A channel for the whole run: it holds only its listeners'
    // handlers, each taken off by its listener.
    inline static StoreCallBack OnProductSelected;

    // The scene's store: set as the controller wakes, before the record is loaded.
    bool isInitialized = false;
    // The loaded record; replaced only by loading.
    StoreSaveData savedData;

    // Authored.
    std::shared_ptr<const StoreDatabase> storeDatabase;

    void Awake() override;
    // Puts the selected world on screen, as selecting it in the store does.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // An empty catalogue while there is no controller.
    static const StoreDatabase& Database();
    static bool IsInitialized() { return instance && instance->isInitialized; }
    // The record, an empty one while there is no controller.
    static const StoreSaveData& SavedData();
    static int SelectedCharacterSkinId() { return SavedData().selectedCharacterSkinId; }
    static int SelectedEnvironmentSkinId() { return SavedData().selectedEnvironmentSkinId; }
    static int GetSelectedProductSkinID(StoreProductType type);
    // No check, no event, no save.
    static void SetSelectedProductSkinID(StoreProductType type, int id);

    // The first product with the id; an unknown id logs an error and gives
    // the first product of the catalogue (nullptr only for an empty catalogue).
    static StoreProduct* GetProduct(int id);
    // The same as a kind; a product of another kind is an error and nullptr.
    template <class T>
    static T* GetProduct(int id) {
        return As<T>(GetProduct(id));
    }
    static StoreProduct* GetSelectedProduct(StoreProductType type) {
        return GetProduct(GetSelectedProductSkinID(type));
    }
    template <class T>
    static T* GetSelectedProduct(StoreProductType type) {
        return As<T>(GetSelectedProduct(type));
    }

    static bool IsProductUnlocked(int id) { return SavedData().IsProductUnlocked(id); }
    static bool IsProductUnlocked(const StoreProduct* product) { return product && IsProductUnlocked(product->id); }
    // Owned and not selected yet: selects it, raises OnProductSelected, true.
    static bool TryToSelectProduct(StoreProduct* product);
    static bool TryToSelectProduct(int id) { return TryToSelectProduct(GetProduct(id)); }
    // Owns, selects and saves; applies nothing.
    static void UnlockProduct(int id);
    static void UnlockProduct(const StoreProduct* product) {
        if (product) UnlockProduct(product->id);
    }
    // Applies, owns, selects and saves whatever can be unlocked, owned or
    // not; takes no coins. False for a product that cannot be unlocked.
    static bool TryToBuyProduct(StoreProduct* product);
    static bool TryToBuyProduct(int id) { return TryToBuyProduct(GetProduct(id)); }
    static StoreProduct* GetRandomLockedProduct() { return Database().GetRandomLockedProduct(); }
    // The selected ball skin's data, for the board as the scene starts
    // (the board's selectedBallSkin); nullptr when it is not a ball skin.
    static const BallData* SelectedBallSkin();

    static void Save();
    static void LoadSave();
    // The last write failed and waits for the next save.
    static bool IsSavePending() { return instance && instance->savePending; }
    // The file could not be read and is not written over.
    static bool IsSaveHeld() { return instance && instance->saveHeld; }
    // A save now would reach the file: a purchase can be kept.
    static bool CanSave() { return instance && !instance->saveHeld; }

private:
    template <class T>
    static T* As(StoreProduct* product) {
        if (!product) return nullptr;
        if (T* typed = dynamic_cast<T*>(product)) return typed;
        engine::Log::Error("[Store Module] Product with id: " + std::to_string(product->id) +
                           " is not of the kind asked for.");
        return nullptr;
    }
    // The file reads again after it could not: its record with this run's changes on top.
    void TakeBackFile(const StoreSaveData& file);
    // A loaded record that selects a product it does not own (or one of the
    // other type) selects the type's default instead (or its first owned
    // product), with a warning.
    void CheckSelections();

    bool savePending = false;
    bool saveHeld = false;
    bool loadingDefaults = false;
    // Per type: selected by the player in this run (not by the first-launch defaults).
    bool selectedThisRun[2] = {false, false};
};

}  // namespace Zandrel::UI
