/*
 * Walks four screens that offer a rewarded advert through one script: nothing loaded, then loaded.
 * Each case starts a fresh game, brings its button on screen through its own lambda, and checks
 * the faded look, the short-lived refusal and the advert request. The fake advertising service
 * outlives the games, so its `loaded` flag and `rewarded` count carry over from case to case and
 * must be set back by the loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ads/RewardedAdButton.h"
#include "game/GameController.h"
#include "store/ChestRoomController.h"
#include "store/StoreUIController.h"
#include "tests/app/screens/GameUIFixture.h"

namespace uitest {
namespace {

using Zandrel::RewardedAdButton;
using Zandrel::UI::ChestRoomController;
using Zandrel::UI::StoreUIController;

class AdvertButtonsTest : public GameUIFixture {
protected:
    RewardedAdButton& Advert(const std::string& button) {
        engine::SceneObject* object = scene().Find(button);
        EXPECT_NE(object, nullptr) << button;
        auto* advert = object ? object->GetComponent<RewardedAdButton>() : nullptr;
        EXPECT_NE(advert, nullptr) << button;
        return *advert;
    }
    // What the player is told after a press: the button's notice, or the store's message.
    bool Told(const std::string& button) {
        // The coins button's refusal is read from the store's own message, so both its visibility
        // and its exact title must match.
        if (button != "CoinsForAdsButton") return Advert(button).IsNoticeShown();
        auto* store = StoreUIController::instance;
        return store->IsMessageShown() && store->messageTitle->GetText() == "NO AD READY, TRY AGAIN SOON";
    }
};

// Every button that shows a rewarded advert, on screen as a player meets it.
TEST_F(AdvertButtonsTest, WithNoAdvertLoadedEachLooksFadedAndAPressSaysSoThenItShowsOneOnceLoaded) {
    struct Case {
        const char* button;
        std::function<void()> bringUp;
    };
    // The lambdas run after StartGame, since they act on the live scene. The skip button needs an
    // extra press here because its first press only opens it, and the extra keys button is reached
    // by opening three chests.
    const Case cases[] = {
        {"X3Button",
         [] {
             GameController::SetCoinsCollected(3);
             GameController::FinishLevel(false);
         }},
        {"SkipButton",
         [this] {
             UIController::ShowReplayAndSkipButtons();  // the first move of the level
             Wait(0.5);
             ASSERT_TRUE(Tap("SkipButton"));  // the first press opens it
         }},
        {"CoinsForAdsButton", [] { StoreUIController::OpenStore(); }},
        {"ExtraKeysButton",
         [this] {
             ChestRoomController::OpenChestRoom(0, nullptr);
             for (const char* chest : {"Chest0", "Chest1", "Chest2"}) ASSERT_TRUE(Tap(chest));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StartGame();
        ads->loaded = false;
        c.bringUp();
        Wait(1.2);
        RewardedAdButton& advert = Advert(c.button);
        ASSERT_NE(advert.group, nullptr);
        EXPECT_FLOAT_EQ(advert.group->Alpha(), RewardedAdButton::NOT_READY_ALPHA);
        EXPECT_FALSE(Told(c.button));
        ASSERT_TRUE(Tap(c.button));
        // The press reached the button yet asked for no advert, so the count stays at 0.
        EXPECT_EQ(ads->rewarded, 0);
        EXPECT_TRUE(Told(c.button));
        Wait(RewardedAdButton::NOTICE_TIME);
        EXPECT_FALSE(Told(c.button)) << "said for a moment";

        ads->loaded = true;
        // One frame is enough for the button to notice the loaded advert and return to full alpha.
        Wait(kDt);
        EXPECT_FLOAT_EQ(advert.group->Alpha(), 1);
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(ads->rewarded, 1);
        EXPECT_FALSE(Told(c.button));
        // The next case expects 0 after its refused press, and StartGame does not reset this
        // count.
        ads->rewarded = 0;
    }
}

}  // namespace
}  // namespace uitest
