/*
 * Plays short games through the level and game controllers and checks what the HUD and the
 * level-complete screen show in answer. Rolls, painted cells and level changes go in through
 * static calls. The widgets' texts, fill amount and button states are then read back through the
 * fixture. Each test calls StartGame first, and its later steps build on the state the earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "tests/app/screens/GameUIFixture.h"

namespace uitest {
namespace {

using State = GameUIController::ButtonState;

// The hub turns what game flow and the board tell it into the HUD and the
// level-complete screen.
class UIControllerTest : public GameUIFixture {
protected:
    // For level 1 the three texts must read "1", "2" and "LEVEL 1".
    void ExpectHudShows(int levelNumber) {
        EXPECT_EQ(hud().currentLevelText->GetText(), std::to_string(levelNumber));
        EXPECT_EQ(hud().nextLevelText->GetText(), std::to_string(levelNumber + 1));
        EXPECT_EQ(hud().levelNumber->GetText(), "LEVEL " + std::to_string(levelNumber));
    }
    static void Roll(int x) { LevelController::TryMovePlayer({x, 0, 0}); }
    static bool PairShown() {
        return UIController::IsReplayAndSkipButtonShown() && hud().SkipButtonState() == State::Shown &&
               hud().ReplayButtonState() == State::Shown;
    }
    // Not the negation of PairShown: the hub's flag and both buttons must agree, so a
    // half-switched pair fails both checks.
    static bool PairHidden() {
        return !UIController::IsReplayAndSkipButtonShown() && hud().SkipButtonState() == State::Hidden &&
               hud().ReplayButtonState() == State::Hidden;
    }
};

TEST_F(UIControllerTest, TheHudShowsEachLevelAsItStartsAndItsPaintedShare) {
    StartGame();
    ExpectHudShows(1);
    // The start's cell is painted, but the level's start resets the bar after the board.
    EXPECT_FLOAT_EQ(hud().levelProgressionFill->FillAmount(), 0.0f);
    LevelController::PaintCell({2, 1});
    // One painted cell gives two thirds because the start's cell, left out of the bar until now,
    // is counted with it.
    EXPECT_FLOAT_EQ(hud().levelProgressionFill->FillAmount(), 2.0f / 3.0f);

    GameController::NextLevel();
    ExpectHudShows(2);
    EXPECT_FLOAT_EQ(hud().levelProgressionFill->FillAmount(), 0.0f);
}

TEST_F(UIControllerTest, TheFirstRollShowsThePairAndAReplayHidesIt) {
    StartGame();
    Roll(-1);  // into the wall: no move
    EXPECT_TRUE(PairHidden());
    Roll(1);
    EXPECT_TRUE(PairShown());
    Wait(1);
    GameController::ReplayLevel();
    EXPECT_TRUE(PairHidden());
    ExpectHudShows(1);
}

TEST_F(UIControllerTest, AFinishedLevelOpensTheScreenOnceWithOneVibration) {
    StartGame();
    Roll(1);
    GameController::FinishLevel(false);
    // Within the cooldown a second vibration could be swallowed, and the single one expected below
    // would not show that the second finish was ignored.
    Wait(0.2);                          // past the vibration cooldown
    GameController::FinishLevel(true);  // a rewarded skip ending late
    EXPECT_TRUE(levelComplete().IsOpen());
    // Still the first call's false: the late true must not overwrite it.
    EXPECT_FALSE(levelComplete().watchedAds);
    EXPECT_TRUE(PairHidden());
    EXPECT_EQ(platform->Vibrations(), std::vector<int64_t>{kVibrationMs});
}

TEST_F(UIControllerTest, TheDevelopersLevelButtonsStartTheirLevelWithThePairHidden) {
    struct Case {
        const char* button;
        void (GameUIController::*press)();
        int levelNumber;
    };
    // The order matters, as the cases share one game: from level 1 they lead to 2, 3, back to 2,
    // then 1.
    const Case cases[] = {
        {"next", &GameUIController::NextLevelDevButton, 2},
        {"next", &GameUIController::NextLevelDevButton, 3},
        {"previous", &GameUIController::PrevLevelDevButton, 2},
        {"first", &GameUIController::FirstLevelDevButton, 1},
    };
    StartGame(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The pair has to be up before each press, or finding it hidden afterwards would prove
        // nothing.
        Roll(1);
        ASSERT_TRUE(PairShown());
        Wait(1);
        (hud().*c.press)();
        ExpectHudShows(c.levelNumber);
        EXPECT_TRUE(PairHidden());
        EXPECT_TRUE(hud().IsBallsButtonShown());
        Wait(1);
    }
}

}  // namespace
}  // namespace uitest
