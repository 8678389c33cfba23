/*
 * Plays the real game through the input router, as a desktop player's keys and pointer would. One
 * test solves the level and feeds the solution in as swipes, the other opens the settings with a
 * tap and then sends Back twice. After the input, each runs the session on before it looks at the
 * game's state.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/core/Screen.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "game/level/LevelSolver.h"
#include "ui/SettingsUIController.h"

using namespace engine;

namespace {

// The swipe for a move, as a unit vector with y pointing up: Up gives {0, 1}, Down {0, -1}.
Vec2 KeyDirection(RollDirection d) {
    switch (d) {
        case RollDirection::Up: return {0, 1};
        case RollDirection::Down: return {0, -1};
        case RollDirection::Left: return {-1, 0};
        case RollDirection::Right: return {1, 0};
    }
    // Reached only by a value outside the four directions, which gives no direction at all.
    return {};
}

// A desktop player with only the arrow keys finishes level 1 of the real game.
TEST(KeyPlayTest, ArrowKeysAloneFinishLevelOne) {
    Screen::SetSize(540, 960);
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    InputRouter router(session.Scene());
    const RollerLevel* level = LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    const LevelSolution solution = SolveLevel(*level);
    ASSERT_TRUE(solution.Solved());
    for (RollDirection move : solution.moves) {
        const GridPos before = LevelController::Ball()->LevelPosition();
        router.Handle({InputAction::Swipe, {}, KeyDirection(move), {}});
        session.Frame();
        // Each move of the solution counts from where the last one ended, so the ball must come to
        // rest before its position is compared and the next key is sent.
        ASSERT_TRUE(session.UntilIdle());
        EXPECT_NE(LevelController::Ball()->LevelPosition(), before) << "each key press rolls the ball";
    }
    EXPECT_TRUE(GameController::IsLevelComplete());
}

// Esc (a phone's back key) closes the open screen; on the bare board it
// opens the settings window, so it never leaves the game by itself.
TEST(KeyPlayTest, EscClosesTheSettingsWindowAndOnTheBareBoardOpensIt) {
    Screen::SetSize(540, 960);
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    InputRouter router(session.Scene());
    SceneObject* button = session.Scene().Find("SettingsButton");
    // With true the search takes in inactive objects, so a closed window is found as well.
    auto* window = session.Scene().FindObjectOfType<SettingsUIController>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(window, nullptr);
    // Taken from the button's own rectangle, so the tap still lands if the layout moves it.
    const Vec2 at = RectTransform::Of(*button).ScreenRect().Center();
    router.Handle({InputAction::PointerDown, at, {}, {}});
    router.Handle({InputAction::PointerUp, at, {}, {}});
    session.Wait(0.5);
    ASSERT_TRUE(window->IsWindowOpened());

    EXPECT_EQ(router.Handle({InputAction::Back, {}, {}, {}}), InputRouter::HostAction::None);
    session.Frame();
    EXPECT_FALSE(window->IsWindowOpened());
    session.Wait(0.5);  // slid away
    router.Handle({InputAction::Back, {}, {}, {}});
    session.Frame();
    EXPECT_TRUE(window->IsWindowOpened());
    // Two Backs have been handled by now, one with the window open and one without.
    EXPECT_FALSE(session.QuitRequested());
}

}  // namespace
