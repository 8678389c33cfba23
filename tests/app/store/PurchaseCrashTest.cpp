// A purchase and a first chest-room visit cut off at each of the file calls
// they make (the process dies there: nothing after reaches the disk), then
// the game started again: it finds the whole change or none of it. And the
// changes a broken save file could not keep are refused, not half made.
#include <cerrno>
#include <filesystem>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "game/GameSettingsPrefs.h"
#include "store/ChestRoomController.h"
#include "store/StoreUIController.h"
#include "tests/engine/storage/FileFault.h"
#include "tests/app/store/StoreSceneFixture.h"

namespace storetest {
namespace {

namespace fs = std::filesystem;
using Room = ChestRoomController;

class PurchaseCrashTest : public StoreSceneFixture {
protected:
    void TearDown() override {
        engine::SetFileFaultHook({});
        StoreSceneFixture::TearDown();
    }
    // From the `cutAt`-th file call on, every call fails: the process died there.
    void CutAt(int cutAt) {
        calls = 0;
        engine::SetFileFaultHook([this, cutAt](engine::FileCall, const std::string&) { return ++calls >= cutAt ? EIO : 0; });
    }
    // What the dead process would still have written never lands.
    void Die() {
        session.reset();
        engine::PersistentData::Close();
        engine::SetFileFaultHook({});
    }
    void Afresh() {
        session.reset();
        engine::PersistentData::Close();
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
    }
    static std::vector<int> Owned() { return StoreController::SavedData().unlockedProductsIds; }
    int calls = 0;
};

TEST_F(PurchaseCrashTest, ARandomUnlockCutAtAnyFileCallIsFoundWholeOrNotAtAll) {
    int whole = 0, cuts = 0;
    for (int cutAt = 1;; ++cutAt) {
        SCOPED_TRACE("cut at file call " + std::to_string(cutAt));
        Afresh();
        Start(100, Owning({1, 101}, 1, 101));
        Tap("StoreButton");
        session->Wait(1);
        CutAt(cutAt);
        Tap("UnlockRandomButton");
        session->Wait(4);  // the roulette, the purchase and a few frames more
        const bool finished = calls < cutAt;
        Die();
        Resume();
        const bool none = Coins() == 100 && Owned() == std::vector<int>{1, 101};
        const bool bought = Coins() == 70 && Owned().size() == 3 &&
                            StoreController::SelectedCharacterSkinId() == Owned().back();
        EXPECT_TRUE(none || bought) << Coins() << " coins, " << Owned().size() << " owned";
        if (finished) {
            EXPECT_TRUE(bought);
            break;
        }
        ++cuts;
        whole += bought;
    }
    EXPECT_GT(cuts, 10);
    EXPECT_GT(whole, 0) << "a start finished a purchase that its journal held whole";
}

TEST_F(PurchaseCrashTest, AFirstChestRoomVisitCutAtAnyFileCallKeepsThePrizeAndItsFlagTogether) {
    for (int cutAt = 1;; ++cutAt) {
        SCOPED_TRACE("cut at file call " + std::to_string(cutAt));
        Afresh();
        Start(40);
        Room::OpenChestRoom(Coins(), StoreController::GetProduct(5));
        session->Wait(0.6);
        CutAt(cutAt);
        for (int chest : {0, 1, 2}) {
            Tap("Chest" + std::to_string(chest));
            session->Wait(1.1);
        }
        const bool finished = calls < cutAt;
        Die();
        Resume();
        const bool flag = engine::Prefs::GetInt(Room::WAS_CHEST_ROOM_LAUNCHED) == 1;
        EXPECT_EQ(StoreController::IsProductUnlocked(5), flag) << "the prize without its flag, or the flag alone";
        if (finished) {
            EXPECT_TRUE(flag);
            break;
        }
    }
}

// A full disk refuses the purchase's saves: both changes are kept and land
// together once it has room again, or neither lands if it never does.
TEST_F(PurchaseCrashTest, APurchaseTheDiskRefusesLandsWholeLaterOrNotAtAll) {
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "room again before the end" : "full to the end");
        Afresh();
        Start(100, Owning({1, 101}, 1, 101));
        Tap("StoreButton");
        session->Wait(1);
        engine::SetFileFaultHook([](engine::FileCall c, const std::string&) {
            return c == engine::FileCall::Write ? ENOSPC : 0;
        });
        Tap("UnlockRandomButton");
        session->Wait(4);
        EXPECT_EQ(Coins(), 70);
        EXPECT_EQ(Owned().size(), 3u);
        if (room) engine::SetFileFaultHook({});
        session.reset();  // the quit saves once more
        engine::SetFileFaultHook({});
        Resume();
        EXPECT_EQ(Coins(), room ? 70 : 100);
        EXPECT_EQ(Owned().size(), room ? 3u : 2u);
    }
}

// The store's advert and the chest room's coins stop at the cap like any
// credit, and a start reads the capped count back (it once reset it to 0).
TEST_F(PurchaseCrashTest, EveryCreditStopsAtTheCapAndTheNextStartKeepsIt) {
    const int cap = Zandrel::GameSettingsPrefs::MAX_COUNTER;
    Start(cap - 5);
    Tap("StoreButton");
    session->Wait(1);
    Tap("CoinsForAdsButton");
    WatchAdvert(true);
    EXPECT_EQ(Coins(), cap);
    Tap("StoreCloseButton");
    Room::OpenChestRoom(Coins(), nullptr);
    session->Wait(0.6);
    Tap("Chest0");
    session->Wait(1.1);
    EXPECT_EQ(Coins(), cap);
    Resume();
    EXPECT_EQ(Coins(), cap);
}

// The player quits while the roulette runs: the coins it took come back.
TEST_F(PurchaseCrashTest, AQuitDuringTheRouletteKeepsTheCoins) {
    Start(100, Owning({1, 101}, 1, 101));
    Tap("StoreButton");
    session->Wait(1);
    Tap("UnlockRandomButton");
    session->Wait(1);
    ASSERT_TRUE(StoreUIController::IsAnimationRunning());
    Resume();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Owned(), (std::vector<int>{1, 101}));
}

// A save file the run cannot read is never written over, so a purchase
// would keep the coins spent and lose the product: it is refused instead,
// and the chest room's prize does not spend the first-visit guarantee.
TEST_F(PurchaseCrashTest, WhileTheSaveFileCannotBeReadNothingIsPaidForIt) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"a directory in its place",
         [&] {
             fs::remove(dir.File(StoreController::SAVE_FILE_NAME));
             fs::create_directory(dir.File(StoreController::SAVE_FILE_NAME));
         }},
        {"reads fail all run",
         [&] {
             engine::SetFileFaultHook([](engine::FileCall c, const std::string& p) {
                 return c == engine::FileCall::Read && p.ends_with(StoreController::SAVE_FILE_NAME) ? EIO : 0;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Afresh();
        Start(100, Owning({1, 101}, 1, 101));
        session.reset();
        engine::PersistentData::Close();
        c.breakIt();
        Resume();
        ASSERT_FALSE(StoreController::CanSave());
        Tap("StoreButton");
        session->Wait(1);
        engine::Log::ClearCaptured();
        Tap("UnlockRandomButton");
        session->Wait(4);
        EXPECT_EQ(Coins(), 100);
        EXPECT_FALSE(StoreUIController::IsAnimationRunning());
        EXPECT_TRUE(Shown("StoreSaveProblem")) << "the player is told";
        EXPECT_TRUE(engine::Log::CapturedContains("the random unlock is refused and no coins are taken"));
        Tap("StoreCloseButton");

        Room::OpenChestRoom(Coins(), StoreController::GetProduct(5));
        session->Wait(0.6);
        for (int chest : {0, 1, 2}) {
            Tap("Chest" + std::to_string(chest));
            session->Wait(1.1);
        }
        EXPECT_TRUE(StoreController::IsProductUnlocked(5)) << "for this run";
        EXPECT_EQ(engine::Prefs::GetInt(Room::WAS_CHEST_ROOM_LAUNCHED), 0);
        engine::SetFileFaultHook({});
    }
}

}  // namespace
}  // namespace storetest
