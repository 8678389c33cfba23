// The chest room in the real scene: keys spent right to left, the prizes,
// the first-visit guarantee, the extra-keys offer and the closing rules.
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ChestRoomController.h"
#include "store/ChestUIBehaviour.h"
#include "theme/EnvironmentController.h"
#include "engine/ui/RectTransform.h"
#include "framework/motion/CountUp.h"
#include "tests/app/store/StoreSceneFixture.h"

namespace storetest {
namespace {

using Room = ChestRoomController;

class ChestRoomTest : public StoreSceneFixture {
protected:
    static Room& room() { return *Room::instance; }
    static ChestUIBehaviour& Chest(int i) { return *room().chestsBehavioursArray.at(static_cast<size_t>(i)); }
    void Open(StoreProduct* prize) {
        Room::OpenChestRoom(Coins(), prize);
        session->Wait(0.6);  // the room fades in
    }
    // A tap on the chest, then the room's fades to their end.
    void OpenChest(int i) {
        Tap("Chest" + std::to_string(i));
        session->Wait(1.1);
    }
    static bool Spent(engine::Image* key) {
        return key->Sprite() == room().keyUncollectedSprite && key->Color() == room().keyUncollectedColor;
    }
    static bool IsRewardCoin(int amount) {
        const auto& list = room().coinsRewardsList;
        return std::find(list.begin(), list.end(), amount) != list.end();
    }
    // The balance the room's label counts to (it counts in as each chest's coins land).
    static std::string CoinsText() { return Zandrel::CountedText(room().coinsText); }
};

// A chest holds its coins from the tap on; on the screen its lid flies
// off, a glow swells and the coins spring out of it, all gone or in place
// half a second later; the next visit finds every chest closed again.
TEST_F(ChestRoomTest, AChestOpensWithItsLidFlyingOffAndItsRewardSpringingOut) {
    Start(40);
    Open(nullptr);
    Tap("Chest0");
    ChestUIBehaviour& chest = Chest(0);
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_GT(chest.Reward(), 0);
    session->Frames(3);
    EXPECT_TRUE(chest.openingLid->ActiveSelf());
    EXPECT_TRUE(chest.glow->object().ActiveSelf());
    const float early = chest.coinsRewardPanel->transform().LocalScale().x;
    EXPECT_LT(early, 0.9f);
    session->Wait(ChestUIBehaviour::OPENING_TIME + 0.1f);
    EXPECT_FALSE(chest.openingLid->ActiveSelf());
    EXPECT_FALSE(chest.glow->object().ActiveSelf());
    EXPECT_FLOAT_EQ(chest.coinsRewardPanel->transform().LocalScale().x, 1);
    EXPECT_EQ(engine::RectTransform::Of(*chest.coinsRewardPanel).AnchoredPosition(), engine::Vec2(0, 0));
}

TEST_F(ChestRoomTest, TheFirstVisitGivesTheLockedSkinOnTheLastKeyAndLaterVisitsDrawByChance) {
    Start(40);
    EXPECT_FALSE(Room::instance->wasLaunched);
    StoreProduct* prize = StoreController::GetProduct(5);
    Open(prize);
    EXPECT_FALSE(Shown("MainPrizeCoins"));
    EXPECT_TRUE(Shown("MainPrizePicture"));
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(room().keysLeft, 3);

    OpenChest(0);
    EXPECT_TRUE(Spent(room().rightKeyImage)) << "keys go right to left";
    EXPECT_FALSE(Spent(room().middleKeyImage));
    OpenChest(1);
    EXPECT_TRUE(Spent(room().middleKeyImage));
    const int first = Chest(0).Reward(), second = Chest(1).Reward();
    EXPECT_TRUE(IsRewardCoin(first) && IsRewardCoin(second));
    EXPECT_EQ(Coins(), 40 + first + second);
    EXPECT_EQ(CoinsText(), std::to_string(40 + first + second)) << "the room's balance grows with the player's";
    session->Wait(1.5);  // the coins have flown in and the label has counted them
    EXPECT_EQ(room().coinsText->GetText(), std::to_string(40 + first + second));
    EXPECT_FALSE(StoreController::IsProductUnlocked(5));

    OpenChest(4);
    EXPECT_EQ(Chest(4).Reward(), -1) << "the prize";
    EXPECT_TRUE(StoreController::IsProductUnlocked(5));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 5);
    EXPECT_EQ(BallSkinOnBoard(), "ladybug-ball") << "applied at once";
    EXPECT_EQ(engine::Prefs::GetInt(Room::WAS_CHEST_ROOM_LAUNCHED), 1);
    EXPECT_TRUE(Room::IsExtraKeysOfferShown());
    EXPECT_TRUE(room().closeChestRoomButton->Interactable());
    Tap("ChestRoomCloseButton");
    EXPECT_FALSE(Room::IsChestRoomOpened());
    EXPECT_TRUE(BannerShown());

    // Spent for good: with no chance at all every chest holds coins.
    room().mainPrizeChance = 0;
    Open(StoreController::GetProduct(6));
    for (int i : {0, 1, 2}) OpenChest(i);
    for (int i : {0, 1, 2}) EXPECT_TRUE(IsRewardCoin(Chest(i).Reward())) << i;
    EXPECT_FALSE(StoreController::IsProductUnlocked(6));
}

TEST_F(ChestRoomTest, AWonWorldIsPutAroundTheBoardAtOnce) {
    Start(0);
    Open(StoreController::GetProduct(104));
    for (int i : {0, 1, 2}) OpenChest(i);
    EXPECT_TRUE(StoreController::IsProductUnlocked(104));
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 104);
    ASSERT_NE(EnvironmentController::CurrentEnvironment(), nullptr);
    EXPECT_EQ(EnvironmentController::CurrentEnvironment()->object().Name(), "night-city");
}

TEST_F(ChestRoomTest, WithEverythingOwnedTheMainPrizeIsAThousandCoins) {
    Start(0);
    Open(nullptr);
    EXPECT_TRUE(Shown("MainPrizeCoins"));
    EXPECT_FALSE(Shown("MainPrizePicture"));
    for (int i : {3, 4, 5}) OpenChest(i);
    EXPECT_EQ(Chest(5).Reward(), Room::MAIN_PRIZE_COINS);
    EXPECT_EQ(Coins(), Chest(3).Reward() + Chest(4).Reward() + 1000);
}

TEST_F(ChestRoomTest, ARewardedOfferRefillsTheKeysAndTheRoomClosesItselfAfterThem) {
    Start(0);
    Room::instance->wasLaunched = true;  // the guarantee is spent
    room().mainPrizeChance = 0;
    Open(nullptr);
    EXPECT_FALSE(room().closeChestRoomButton->Interactable());
    for (int i : {0, 1, 2}) OpenChest(i);
    ASSERT_TRUE(Room::IsExtraKeysOfferShown());
    EXPECT_FALSE(Shown("ChestRoomKeys"));
    EXPECT_TRUE(room().closeChestRoomButton->Interactable());

    Tap("ExtraKeysButton");
    WatchAdvert(false);  // no reward: the offer stays, and so does the way out
    session->Wait(1.1);
    EXPECT_TRUE(Room::IsExtraKeysOfferShown());
    EXPECT_TRUE(room().closeChestRoomButton->Interactable());
    EXPECT_EQ(room().keysLeft, 0);
    Tap("ExtraKeysButton");
    WatchAdvert(true);
    session->Wait(1.1);
    EXPECT_EQ(room().keysLeft, 3);
    EXPECT_FALSE(Room::IsExtraKeysOfferShown());
    EXPECT_TRUE(Shown("ChestRoomKeys"));
    EXPECT_FALSE(room().closeChestRoomButton->Interactable());
    for (engine::Image* key : {room().leftKeyImage, room().middleKeyImage, room().rightKeyImage}) {
        EXPECT_EQ(key->Sprite(), room().keySprite) << "pictures back";
        EXPECT_EQ(key->Color(), room().keyColor) << "drawn lit, as keys to spend";
    }

    const int before = room().keysLeft;
    Tap("Chest0");  // opened already: no key spent
    EXPECT_EQ(room().keysLeft, before);
    Tap("Chest6");
    Tap("Chest7");
    Tap("Chest8");
    EXPECT_EQ(room().keysLeft, 0);
    for (int i : {0, 1, 2, 6, 7, 8}) EXPECT_TRUE(IsRewardCoin(Chest(i).Reward())) << "no chance, no prize: " << i;
    EXPECT_FALSE(Room::IsExtraKeysOfferShown()) << "offered once a visit";
    session->Wait(2.4);
    EXPECT_TRUE(Room::IsChestRoomOpened());
    session->Wait(0.2);
    EXPECT_FALSE(Room::IsChestRoomOpened()) << "closed 2.5 s after the last key";
}

// The app ends in the room, quit by the player or ended by the system: the
// keys the visit had left, the advert's among them, are held again at the
// next start, and only once.
TEST_F(ChestRoomTest, KeysLeftInTheRoomWhenTheAppEndsAreHeldAgainAtTheNextStart) {
    struct Case {
        const char* what;
        bool extraKeys;  // the three keys spent, the advert's three come
        int opened;      // chests opened after that
        bool killed;     // nothing more is written
        int held;
    };
    const Case cases[] = {
        {"one of three spent, then a quit", false, 1, false, 2},
        {"none spent, then the app ended", false, 0, true, 3},
        {"one of the advert's spent, then the app ended", true, 1, true, 2},
        {"every key spent", false, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(0, std::nullopt, {{"settings_keys_count", "0"}});
        Open(nullptr);
        int chest = 0;
        if (c.extraKeys) {
            for (; chest < 3; ++chest) OpenChest(chest);
            Tap("ExtraKeysButton");
            WatchAdvert(true);
            session->Wait(1.1);
            ASSERT_EQ(room().keysLeft, 3);
        }
        for (int i = 0; i < c.opened; ++i) OpenChest(chest++);
        const int coins = Coins();
        if (c.killed) engine::PersistentData::Close();
        Resume();
        EXPECT_FALSE(Room::IsChestRoomOpened());
        EXPECT_EQ(GameController::KeysCount(), c.held);
        EXPECT_EQ(Coins(), coins) << "the chests' coins were kept as they were won";
        Resume();
        EXPECT_EQ(GameController::KeysCount(), c.held) << "given back once";
    }
}

TEST_F(ChestRoomTest, TheRoomStaysWhileKeysAreLeftAndSpentKeysOpenNothing) {
    Start(0);
    Open(StoreController::GetProduct(7));
    Room::CloseChestRoom();
    EXPECT_TRUE(Room::IsChestRoomOpened());
    EXPECT_TRUE(engine::DispatchBack(session->Scene())) << "the back action stops at the room";
    EXPECT_TRUE(Room::IsChestRoomOpened());
    for (int i : {0, 1, 2}) OpenChest(i);
    ButtonSounds();
    const int coins = Coins();
    Chest(8).OnChestClick();  // no key left
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_FALSE(Chest(8).IsOpened());
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(engine::DispatchBack(session->Scene()));
    EXPECT_FALSE(Room::IsChestRoomOpened()) << "no key left: the back action closes it";
}

}  // namespace
}  // namespace storetest
