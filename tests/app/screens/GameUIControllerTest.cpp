/*
 * Drives the in-game HUD through real presses and timed waits, checking button states, slide
 * positions, adverts, sounds and key icons. SetUp leaves a running level whose replay and skip
 * buttons have already slid in small; a press opens one, a second press acts, and an open one
 * collapses after five seconds. Tests that need the untouched start screen or another screen size
 * call StartGame again, which replaces the whole scene. The waits run slightly past each
 * animation, so shortening them can catch a slide halfway.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "game/GameController.h"
#include "store/ChestRoomController.h"
#include "store/StoreUIController.h"
#include "tests/app/screens/GameUIFixture.h"
#include "theme/BackgroundWavesBehavior.h"

namespace uitest {
namespace {

using State = GameUIController::ButtonState;

class GameUIControllerTest : public GameUIFixture {
protected:
    // The base SetUp comes first because it sets the portrait screen size that the scene is then
    // built on. The half second lets the slide finish, so tests begin with both buttons in the
    // Shown state.
    void SetUp() override {
        GameUIFixture::SetUp();
        StartGame();
        UIController::ShowReplayAndSkipButtons();  // the first move of the level
        Wait(0.5);
    }
};

TEST_F(GameUIControllerTest, FirstMoveSwapsTheStoreButtonForTheSmallPair) {
    EXPECT_TRUE(UIController::IsReplayAndSkipButtonShown());
    EXPECT_EQ(hud().SkipButtonState(), State::Shown);
    EXPECT_EQ(hud().ReplayButtonState(), State::Shown);
    // The x positions tell the states apart: a small button rests at 120 and an open one at 0,
    // while the balls button is at 280 when away and at 0 when shown.
    EXPECT_FLOAT_EQ(X(hud().skipButton), 120);
    EXPECT_FLOAT_EQ(X(hud().replayButton), 120);
    EXPECT_FLOAT_EQ(X(hud().ballsButton), 280);
    EXPECT_FALSE(hud().IsBallsButtonShown());
    EXPECT_FALSE(Tap("StoreButton"));  // slid off the screen
}

// Requests are held until Finish is called, so the test chooses when the advert ends and with what
// result.
TEST_F(GameUIControllerTest, SkipOpensOnTheFirstPressAndAsksForTheAdvertOnlyOnceOpen) {
    ads->answerLater = true;
    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_EQ(hud().SkipButtonState(), State::Opening);
    Wait(0.2);
    ASSERT_TRUE(Tap("SkipButton"));  // still opening: opens again, no advert
    EXPECT_EQ(ads->rewarded, 0);
    EXPECT_EQ(hud().SkipButtonState(), State::Opening);
    // The first opening would have ended at 0.4 s, and this point is about 0.55 s after it. Still
    // Opening therefore proves that the second press restarted the clock; that opening ends near
    // 0.6 s, inside the next wait.
    Wait(0.35);
    EXPECT_EQ(hud().SkipButtonState(), State::Opening);  // the second opening runs its full 0.4 s
    Wait(0.1);
    EXPECT_EQ(hud().SkipButtonState(), State::Open);
    EXPECT_FLOAT_EQ(X(hud().skipButton), 0);
    EXPECT_FLOAT_EQ(hud().skipButtonFullInfo->Alpha(), 1);
    EXPECT_FALSE(hud().skipButtonSmallInfo->object().ActiveSelf());

    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_EQ(ads->rewarded, 1);
    // Without the reward the level must stay incomplete, and the button slides from 0 back to 120.
    ads->Finish(false);  // closed early: back to small
    Wait(0.45);
    EXPECT_EQ(hud().SkipButtonState(), State::Shown);
    EXPECT_FLOAT_EQ(X(hud().skipButton), 120);
    EXPECT_FALSE(GameController::IsLevelComplete());
}

// The collapse is timed from the latest opening. The openings are at about 0 s and 2 s, so a
// collapse left over from the first would fire at 5 s, before the check at 5.5 s; the real one is
// due at 7 s.
TEST_F(GameUIControllerTest, OpenButtonsFallBackToSmallFiveSecondsAfterTheLastOpening) {
    ASSERT_TRUE(Tap("ReplayButton"));
    Wait(1);
    hud().ShowReplayButton();
    Wait(1);
    ASSERT_TRUE(Tap("ReplayButton"));  // opens again: the first opening's collapse is gone
    Wait(3.5);                          // 5.5 s after the first opening
    EXPECT_EQ(hud().ReplayButtonState(), State::Open);
    Wait(1.5 + 0.45);  // 5 s after the second, plus the slide back
    EXPECT_EQ(hud().ReplayButtonState(), State::Shown);
    EXPECT_FLOAT_EQ(X(hud().replayButton), 120);

    // Collapsed, the next press opens again instead of replaying.
    GameController::SetCoinsCollected(2);
    // The two collected coins serve as a marker: a restart clears them, so finding 2 after this
    // press shows that it only opened the button, and 0 after the next shows that the level
    // restarted.
    ASSERT_TRUE(Tap("ReplayButton"));
    EXPECT_EQ(GameController::CoinsCollected(), 2);
    Wait(0.45);
    ASSERT_TRUE(Tap("ReplayButton"));  // open now: the level restarts, its tallies dropped
    EXPECT_EQ(GameController::CoinsCollected(), 0);
    EXPECT_FALSE(UIController::IsReplayAndSkipButtonShown());
}

// Finishing while the button is open leaves its five-second collapse pending. If that still ran,
// it would bring the button back to Shown at 120, so the test waits 6 s before checking that it is
// Hidden.
TEST_F(GameUIControllerTest, CompletingTheLevelHidesAnOpenButtonForGood) {
    ASSERT_TRUE(Tap("SkipButton"));
    Wait(0.45);
    ASSERT_EQ(hud().SkipButtonState(), State::Open);
    GameController::FinishLevel(false);
    EXPECT_TRUE(levelComplete().IsOpen());
    EXPECT_EQ(platform->Vibrations(), std::vector<int64_t>{kVibrationMs});
    Wait(6);  // past the pending collapse
    EXPECT_EQ(hud().SkipButtonState(), State::Hidden);
    EXPECT_FLOAT_EQ(X(hud().skipButton), GameUIController::HIDDEN_X);
    EXPECT_FLOAT_EQ(X(hud().replayButton), GameUIController::HIDDEN_X);
    EXPECT_FLOAT_EQ(X(hud().ballsButton), 0);
    EXPECT_TRUE(hud().IsBallsButtonShown());
}

// The fake pays inside the second press, so the level is complete as soon as Tap returns. The
// screen remembers the watched advert, and its next button then skips the interstitial; the second
// half finishes a level without one and expects the count to go from 0 to 1.
TEST_F(GameUIControllerTest, AWatchedSkipAdvertCompletesTheLevelAndItsNextShowsNoInterstitial) {
    ads->pays = true;
    ASSERT_TRUE(Tap("SkipButton"));
    Wait(0.45);
    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_TRUE(GameController::IsLevelComplete());
    EXPECT_TRUE(levelComplete().IsOpen());
    EXPECT_TRUE(levelComplete().watchedAds);
    Wait(0.55);  // the button pops in
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_EQ(ads->interstitials, 0);
    EXPECT_EQ(GameController::CurrentLevelId(), 1);

    // A level completed by play asks for one.
    GameController::FinishLevel(false);
    Wait(0.55);
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(GameUIControllerTest, PressesAndTheStoreButtonsReturnClick) {
    // Each call takes the sounds played since the previous call, checks that they are all the
    // button sound at normal pitch, and returns how many there were.
    const auto clicks = [] {
        int n = 0;
        for (const auto& played : Zandrel::AudioController::TakePlayedAudio()) {
            EXPECT_EQ(played.clip, Zandrel::AudioController::AudioSettings()->sounds.buttonSound->Name());
            EXPECT_FLOAT_EQ(played.pitch, 1);
            ++n;
        }
        return n;
    };
    // Discards what was played during SetUp, so that the next count covers the skip press alone.
    clicks();
    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_EQ(clicks(), 1);
    UIController::HideReplayAndSkipButton();  // no press, but the store button slides back
    EXPECT_EQ(clicks(), 1);
    // The store button must finish sliding back before a press can land on it.
    Wait(0.45);
    ASSERT_TRUE(Tap("StoreButton"));
    EXPECT_TRUE(Zandrel::UI::StoreUIController::IsStoreOpened());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GameUIControllerTest, KeyIconsShowStoredPlusCollectedKeys) {
    struct Case {
        int stored, collected, lit;
    };
    // Stored and collected keys are added and capped by the three icons: 0+2 lights icons 0 and 1,
    // while 4+1 makes five keys but still lights 3.
    for (const Case c : {Case{0, 0, 0}, Case{2, 1, 3}, Case{1, 0, 1}, Case{0, 2, 2}, Case{4, 1, 3}}) {
        // The stored count goes in first because the redraw comes with the collected count.
        GameController::SetKeysCount(c.stored);
        GameController::SetKeysCollected(c.collected);  // redraws the icons
        ASSERT_EQ(hud().keys.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const engine::Image& icon = *hud().keys[i];
            const bool lit = i < c.lit;
            EXPECT_EQ(icon.Sprite(), lit ? hud().activeKeySprite : hud().disabledKeySprite)
                << c.stored << "+" << c.collected << " icon " << i;
            EXPECT_EQ(icon.Color(), lit ? hud().activeKeyColor : hud().disabledKeyColor);
        }
    }
    // If both sprites were the same, the sprite checks in the loop would pass whatever was drawn.
    EXPECT_NE(hud().activeKeySprite, hud().disabledKeySprite);
}

// The overlay is switched off and the hint switched on within 0.55 s of the press; the hint then
// needs until about 1 s to reach full alpha. Its object is deactivated once faded out, not just
// made transparent.
TEST_F(GameUIControllerTest, StartOverlayGivesWayToTheTutorialHintThatTheFirstMoveFadesOut) {
    // A fresh scene: the pair is not shown yet.
    StartGame();
    ASSERT_TRUE(Tap("MainMenuButton"));
    EXPECT_FALSE(hud().mainMenuButton->IsInteractable());  // stops reacting at once
    Wait(0.55);
    EXPECT_FALSE(hud().mainMenuButton->object().ActiveSelf());
    EXPECT_TRUE(hud().tutorialGroup->object().ActiveSelf());
    Wait(0.45);
    EXPECT_FLOAT_EQ(hud().tutorialGroup->Alpha(), 1);
    UIController::ShowReplayAndSkipButtons();
    Wait(0.45);
    EXPECT_FLOAT_EQ(hud().tutorialGroup->Alpha(), 0);
    EXPECT_FALSE(hud().tutorialGroup->object().ActiveSelf());
}

TEST_F(GameUIControllerTest, WideScreensScaleTheCanvasesByHeight) {
    struct Case {
        int width, height;
        float match;
    };
    // Width over height is 0.5625, 0.45 and 0.75 for these screens; only the last, the widest in
    // proportion, matches by height.
    for (const Case c : {Case{1080, 1920, 0}, Case{720, 1600, 0}, Case{1536, 2048, 1}}) {
        // The size is set before the restart so that the new scene starts on that screen.
        platform->SetScreenSize(c.width, c.height);
        StartGame();
        EXPECT_FLOAT_EQ(hud().canvasScalerRef->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(levelComplete().canvasScalerRef->MatchWidthOrHeight(), c.match);
    }
}

TEST_F(GameUIControllerTest, DevPanelStaysHiddenInAPlayersGame) {
    EXPECT_FALSE(hud().devPanel->ActiveSelf());
    EXPECT_FALSE(Tap("NextLevelDevButton"));
}

// The commands nothing in the game calls are on the panel too.
TEST_F(GameUIControllerTest, DevPanelRaisesTheBackgroundWavesAndOpensTheChestRoom) {
    StartGame();
    // The panel starts inactive, so its buttons cannot be pressed until it is switched on here.
    hud().devPanel->SetActive(true);
    const Zandrel::BackgroundWavesBehavior& waves = *Zandrel::BackgroundWavesBehavior::instance;
    for (const auto& [button, height] : {std::pair{"WavesEmptyDevButton", 0.2f}, std::pair{"WavesHalfDevButton", 0.55f},
                                         std::pair{"WavesFullDevButton", 0.9f}}) {
        ASSERT_TRUE(Tap(button));
        EXPECT_NEAR(waves.height, height, 1e-5f) << button;
    }
    ASSERT_TRUE(Tap("ChestRoomDevButton"));
    EXPECT_TRUE(Zandrel::UI::ChestRoomController::IsChestRoomOpened());
    // This button opens the room with a fixed 20 coins and no main prize, so neither depends on
    // the progress of the game.
    EXPECT_EQ(Zandrel::UI::ChestRoomController::CoinsAmount(), 20);
    EXPECT_EQ(Zandrel::UI::ChestRoomController::MainPrize(), nullptr);
}

}  // namespace
}  // namespace uitest
