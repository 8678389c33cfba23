/*
 * Checks the level-complete screen: what its main button offers, how it pops in, and how keys and
 * coins are settled when the player moves on. Tests seed stored settings or tallies, finish a
 * level, wait 0.55 s for the button to grow, then press it. Stored counts and the tallies of the
 * current level are separate until they are credited, so most expectations compare the two before
 * and after a press.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "store/ChestRoomController.h"
#include "store/StoreProduct.h"
#include "tests/app/screens/GameUIFixture.h"

namespace uitest {
namespace {

using Zandrel::UI::ChestRoomController;

class LevelCompleteUIControllerTest : public GameUIFixture {};

// Held keys are the stored and the collected ones together, and three are enough: 2+0 reads NEXT,
// while 2+1 and 3+0 read OPEN CHEST.
TEST_F(LevelCompleteUIControllerTest, ButtonReadsOpenChestFromThreeHeldKeys) {
    struct Case {
        int stored, collected;
        bool chest;
    };
    StartGame();
    for (const Case c : {Case{2, 0, false}, Case{2, 1, true}, Case{3, 0, true}, Case{0, 1, false}}) {
        GameController::SetKeysCount(c.stored);
        GameController::SetKeysCollected(c.collected);
        // Show is called again on a screen that is already open, so the text and colour must be
        // worked out anew on each call.
        levelComplete().Show(false);
        EXPECT_EQ(levelComplete().chest, c.chest) << c.stored << "+" << c.collected;
        EXPECT_EQ(levelComplete().nextButtonText->GetText(), c.chest ? "OPEN CHEST" : "NEXT");
        EXPECT_EQ(levelComplete().nextButtonBackground->Color(),
                  c.chest ? levelComplete().chestButtonColor : levelComplete().nextButtonColor);
    }
    // Equal colours would let the background check pass for the wrong button.
    EXPECT_NE(levelComplete().chestButtonColor, levelComplete().nextButtonColor);
}

TEST_F(LevelCompleteUIControllerTest, ChestPathOpensTheRoomTakesTheKeysAndShowsNoInterstitial) {
    // Two stored keys and one collected make the three that open the room, and 40 stored coins
    // plus 5 collected make the 45 expected below.
    StartGame(3, {{"coins_count", 40}, {"keys_count", 2}});
    GameController::SetKeysCollected(1);
    GameController::SetCoinsCollected(5);
    GameController::FinishLevel(false);
    Wait(0.55);
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_TRUE(ChestRoomController::IsChestRoomOpened());
    EXPECT_EQ(ChestRoomController::CoinsAmount(), 45) << "the level's coins counted in, as the HUD counts them";
    // The main prize is a real product the player does not own yet.
    ASSERT_NE(ChestRoomController::MainPrize(), nullptr);
    EXPECT_FALSE(ChestRoomController::MainPrize()->IsUnlocked());
    EXPECT_FALSE(ChestRoomController::MainPrize()->IsDummy());
    // The fake always reports an interstitial as loaded, so 0 means that none was asked for.
    EXPECT_EQ(ads->interstitials, 0);
    // The next level started with no keys to credit; the coins were credited.
    EXPECT_EQ(GameController::KeysCount(), 0);
    // All three keys are spent, the two stored and the one collected, so the icons go dark as
    // well.
    EXPECT_EQ(GameController::KeysCollected(), 0);
    EXPECT_EQ(GameController::CoinsCount(), 45);
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    EXPECT_FALSE(levelComplete().IsOpen());
    for (const engine::Image* icon : hud().keys) EXPECT_EQ(icon->Color(), hud().disabledKeyColor);
}

TEST_F(LevelCompleteUIControllerTest, TitleShowsTheNumberOfTheLevelJustCompleted) {
    // The number shown is `current_level_id` plus one, so 4 reads as level 5. It may run past the
    // three fixture levels, whereas `actual_level_id` stays within them.
    StartGame(3, {{"current_level_id", 4}, {"actual_level_id", 1}});
    EXPECT_EQ(hud().levelNumber->GetText(), "LEVEL 5");
    EXPECT_EQ(hud().currentLevelText->GetText(), "5");
    EXPECT_EQ(hud().nextLevelText->GetText(), "6");
    GameController::FinishLevel(false);
    // The title is read before the next press, which moves the HUD on to level 6.
    EXPECT_EQ(levelComplete().levelText->GetText(), "LEVEL 5");
    Wait(0.55);
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_EQ(hud().levelNumber->GetText(), "LEVEL 6");
    EXPECT_FLOAT_EQ(hud().levelProgressionFill->FillAmount(), 0);
}

TEST_F(LevelCompleteUIControllerTest, MainButtonPopsInPastFullSizeFromZeroOnEveryOpening) {
    StartGame();
    engine::Transform& button = levelComplete().nextButtonTransform->transform();
    levelComplete().Show(false);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0);
    // The overshoot lasts only part of the animation, so the scale is sampled on every frame.
    // Forty frames are about 0.67 s, long enough for the button to settle at exactly 1.
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        Wait(kDt);
        largest = std::max(largest, button.LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);

    // Left mid-animation, the next opening starts again from nothing.
    levelComplete().Show(false);
    // After 0.2 s the button is still growing; the second Show must put it back to 0 at once, and
    // that new animation must still end at 1.
    Wait(0.2);
    levelComplete().Show(false);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0);
    Wait(0.55);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

// The level's coins three times in all: credited when the advert pays, the
// screen's amount and the HUD counting up to them, and nothing more at the
// level's end; an unpaid advert leaves the offer as it was.
TEST_F(LevelCompleteUIControllerTest, X3PaysTheLevelsCoinsThreeTimesInAllOnlyWhenTheAdvertPays) {
    // With 40 coins stored and 4 collected, the offer is 3 x 4 = 12 and the paid total is 52.
    StartGame(3, {{"coins_count", 40}});
    GameController::SetCoinsCollected(4);
    GameController::FinishLevel(false);
    Wait(0.55);
    ASSERT_TRUE(levelComplete().IsX3Offered());
    EXPECT_EQ(levelComplete().x3AmountText->GetText(), "+12");
    // The unpaid advert still counts as shown, which is why `rewarded` reads 2 after the paid one.
    ads->pays = false;
    ASSERT_TRUE(Tap("X3Button"));
    EXPECT_EQ(GameController::CoinsCount(), 40);
    EXPECT_TRUE(levelComplete().IsX3Offered());
    ads->pays = true;
    ASSERT_TRUE(Tap("X3Button"));
    EXPECT_EQ(ads->rewarded, 2);
    EXPECT_EQ(GameController::CoinsCount(), 52) << "credited and saved at once";
    // The tally is emptied along with the payment; left at 4, it would be credited again on the
    // next press and give 56.
    EXPECT_EQ(GameController::CoinsCollected(), 0);
    EXPECT_EQ(levelComplete().reward, 12);
    EXPECT_FALSE(levelComplete().IsX3Offered()) << "paid once: the offer goes";
    // The stored total is already 52 here, while the text reaches it only after COUNT_UP_TIME.
    EXPECT_NE(hud().coinsText->GetText(), "52") << "the HUD counts up";
    Wait(LevelCompleteUIController::COUNT_UP_TIME + 0.1);
    EXPECT_EQ(hud().coinsText->GetText(), "52");
    EXPECT_EQ(levelComplete().coinsAmountText->GetText(), "+12");
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_EQ(GameController::CoinsCount(), 52) << "the level's end adds nothing more";

    // A level without coins has no offer.
    GameController::FinishLevel(false);
    // The wait rules out the pop-in as the reason for the missing offer.
    Wait(0.55);
    EXPECT_FALSE(levelComplete().IsX3Offered());
    EXPECT_FALSE(Tap("X3Button"));
}

}  // namespace
}  // namespace uitest
