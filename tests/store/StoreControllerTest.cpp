// Ownership and selection: the first launch, the select, unlock and buy
// rules, lookups, and when the record reaches the file.
#include "tests/store/StoreFixture.h"

#include <filesystem>

#include "engine/storage/AtomicFile.h"

namespace storetest {
namespace {

using engine::Log;

class StoreControllerTest : public StoreFixture {};

TEST_F(StoreControllerTest, FirstLaunchOwnsEveryDefaultAndTheLaterOfATypeEndsSelected) {
    int writes = 0;
    // Counts the renames of the save's temporary file, the step that puts a finished write in
    // place. Returning 0 lets each file call go ahead, so the real file is still produced.
    engine::SetFileFaultHook([&](engine::FileCall call, const std::string& path) {
        writes += call == engine::FileCall::Rename && path == engine::TempPathFor(SavePath());
        return 0;
    });
    // Products 3 and 5 are both default ball skins: 5 comes later and replaces 3 in the slot.
    // Product 4 is no default and stays locked.
    Launch(Catalogue({{3, kBall, true}, {4, kBall}, {5, kBall, true}, {8, kEnvironment, true}}));
    // The hook refers to the local counter, so it is removed before that goes out of scope, and
    // before the checks.
    engine::SetFileFaultHook({});
    EXPECT_EQ(writes, 3) << "the file is written once per default product";
    EXPECT_TRUE(Log::CapturedContains("[Store Module] Default skins initialization."));
    EXPECT_EQ(Owned(), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 5);
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 8);
    EXPECT_EQ(selected, (std::vector<int>{3, 5, 8})) << "each selection that changed a slot is announced";
    EXPECT_EQ(OnDisk(), StoreController::SavedData()) << "the defaults are on disk at once";
    EXPECT_EQ(Skin(3).applied, 0) << "unlocking applies nothing";
}

TEST_F(StoreControllerTest, ADefaultWithIdZeroIsSelectedWithoutAnEvent) {
    // An empty ball slot already reads 0, so selecting id 0 changes nothing and is not announced.
    // The environment slot goes from 0 to 2, which is.
    Launch(Catalogue({{0, kBall, true}, {2, kEnvironment, true}}));
    EXPECT_EQ(Owned(), (std::vector<int>{0, 2}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 0);
    EXPECT_EQ(selected, (std::vector<int>{2}));
}

TEST_F(StoreControllerTest, AnEmptyOwnedListIsAFirstLaunchWhateverTheSlotsSay) {
    StoreSaveData stale;
    stale.selectedCharacterSkinId = 4;
    stale.selectedEnvironmentSkinId = 9;
    WriteSave(stale);
    // The stale slot 4 names a product that exists but is not owned; the default 1 replaces it.
    // Slot 9 is itself a default and comes out the same.
    Launch(Catalogue({{1, kBall, true}, {4, kBall}, {9, kEnvironment, true}}));
    EXPECT_EQ(Owned(), (std::vector<int>{1, 9}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 1);
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 9);
}

TEST_F(StoreControllerTest, NoDefaultProductOwnsNothingAndSaysSo) {
    Launch(Catalogue({{1, kBall}, {2, kEnvironment}}));
    EXPECT_TRUE(Log::CapturedContains("[Store Module] No default skins was found."));
    EXPECT_TRUE(Owned().empty());
    // Zero can be a real product id too, so the owned list, not the slot, tells whether anything
    // is owned.
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 0);
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 0);
}

TEST_F(StoreControllerTest, LaterLaunchesUseTheRecordAsLoaded) {
    StoreSaveData saved;
    saved.unlockedProductsIds = {7, 42};  // 42 left the catalogue: still owned
    saved.selectedCharacterSkinId = 42;
    saved.selectedEnvironmentSkinId = 7;
    WriteSave(saved);
    // Product 1 is a default but is not granted, because the owned list is not empty. Slot 42 is
    // kept although the catalogue has no such product.
    Launch(Catalogue({{1, kBall, true}, {7, kEnvironment}}));
    EXPECT_FALSE(Log::CapturedContains("Default skins initialization"));
    EXPECT_EQ(StoreController::SavedData(), saved);
    EXPECT_TRUE(selected.empty());
}

TEST_F(StoreControllerTest, UnknownIdFallsBackToTheFirstProductAndATypedLookupChecksTheKind) {
    Launch(Catalogue({{1, kBall, true}, {2, kBall, false, StorePageName::Page1, true}}));
    Log::ClearCaptured();
    // An unknown id still yields a product, so callers cannot detect it by testing for null.
    EXPECT_EQ(StoreController::GetProduct(999), database->products[0].get());
    EXPECT_TRUE(Log::CapturedContains("Product with id: 999 is not found."));
    EXPECT_EQ(StoreController::GetProduct<CommingSoonProduct>(2), database->products[1].get());
    // Product 1 exists but is a TestSkin: a kind mismatch gives null and does not fall back to the
    // first product.
    EXPECT_EQ(StoreController::GetProduct<CommingSoonProduct>(1), nullptr);
    EXPECT_TRUE(Log::CapturedContains("Product with id: 1 is not of the kind asked for."));
}

TEST_F(StoreControllerTest, SelectionNeedsAnOwnedProductThatIsNotSelectedAndWaitsForASave) {
    Launch(Catalogue({{1, kBall, true}, {2, kBall}, {3, kBall}}));
    // Unlocking 2 also selects it, so 1 is selected again by hand. That leaves 1 selected, 2 owned
    // and 3 locked, one product for each outcome below.
    StoreController::UnlockProduct(2);  // owned, selected, saved
    StoreController::TryToSelectProduct(1);
    selected.clear();
    const auto before = OnDisk();

    EXPECT_FALSE(StoreController::TryToSelectProduct(3)) << "locked";
    EXPECT_FALSE(StoreController::TryToSelectProduct(1)) << "selected already";
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(StoreController::TryToSelectProduct(2));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 2);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(OnDisk(), before) << "selection alone does not write the file";
    EXPECT_EQ(Skin(2).applied, 0) << "nor apply the skin";
}

TEST_F(StoreControllerTest, UnlockingAnOwnedIdAddsNoEntryButSelectsAndWrites) {
    Launch(Catalogue({{1, kBall, true}, {2, kBall}}));
    StoreController::UnlockProduct(2);
    // Moving the slot back to 1 gives the second unlock a change to announce; with 2 still
    // selected there would be no event.
    StoreController::TryToSelectProduct(1);
    selected.clear();
    StoreController::UnlockProduct(2);
    EXPECT_EQ(Owned(), (std::vector<int>{1, 2}));
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(OnDisk()->selectedCharacterSkinId, 2);
}

TEST_F(StoreControllerTest, BuyingAppliesOwnsSelectsAndSavesWhatCanBeUnlocked) {
    Launch(Catalogue({{1, kBall, true}, {2, kBall}, {3, kEnvironment, false, StorePageName::Page1, true}}));
    // A placeholder cannot be unlocked, so the purchase is refused before it enters the owned
    // list.
    EXPECT_FALSE(StoreController::TryToBuyProduct(3)) << "a placeholder";
    EXPECT_FALSE(StoreController::IsProductUnlocked(3));

    EXPECT_TRUE(StoreController::TryToBuyProduct(2));
    // Launching applied nothing, so this one application comes from the purchase.
    EXPECT_EQ(Skin(2).applied, 1);
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(OnDisk()->selectedCharacterSkinId, 2);

    // An owned skin passes again: applied again, listed once.
    EXPECT_TRUE(StoreController::TryToBuyProduct(1));
    EXPECT_EQ(Skin(1).applied, 1);
    EXPECT_EQ(Owned(), (std::vector<int>{1, 2}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 1);
}

TEST_F(StoreControllerTest, FocusLossAndTheControllersEndWriteTheFileRegainingFocusDoesNot) {
    Launch(Catalogue({{1, kBall, true}, {2, kBall}}));
    // Edits the record directly, because the controller's own UnlockProduct would write the file
    // and hide which focus change does the saving.
    StoreController::instance->savedData.UnlockProduct(2);
    engine->SetApplicationFocus(true);
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1}));
    engine->SetApplicationFocus(false);
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 2}));

    StoreController::TryToSelectProduct(2);
    // Selecting leaves the change in memory; destroying the run ends the controller, which writes
    // it out.
    Quit();
    EXPECT_EQ(OnDisk()->selectedCharacterSkinId, 2);
    Launch(Catalogue({{1, kBall, true}, {2, kBall}}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 2) << "the next run reads it back";
}

TEST_F(StoreControllerTest, WithoutADataDirectoryTheStoreLivesInMemory) {
    // Undoes the fixture's Open before the controller starts, so it has no file to load or save.
    engine::PersistentData::Close();
    Launch(Catalogue({{1, kBall, true}, {2, kBall}}));
    EXPECT_TRUE(StoreController::TryToBuyProduct(2));
    // Buying normally saves; with no directory the request must not stay pending either.
    EXPECT_FALSE(StoreController::IsSavePending());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace storetest
