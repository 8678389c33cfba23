/*
 * Solves the session's current level with SolveLevel and replays the moves as swipe actions
 * through the InputRouter, so input handling, ball movement and level completion are tested
 * together. Each move must settle before the next is sent, because the solution assumes that every
 * roll starts where the last one stopped.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/core/Screen.h"
#include "engine/sdl/InputRouter.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/LevelSolver.h"
#include "game/PlayerController.h"

using namespace engine;
using namespace engine::sdl;

namespace {

Vec2 KeyDirection(RollDirection d) {
    switch (d) {
        case RollDirection::Up: return {0, 1};
        case RollDirection::Down: return {0, -1};
        case RollDirection::Left: return {-1, 0};
        case RollDirection::Right: return {1, 0};
    }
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
        // Read before the swipe is handled, so a move that leaves the ball in place fails here by
        // itself, whatever the final completion check says.
        const GridPos before = LevelController::Ball()->LevelPosition();
        router.Handle({InputAction::Swipe, {}, KeyDirection(move), {}});
        session.Frame();
        ASSERT_TRUE(session.UntilIdle());
        EXPECT_NE(LevelController::Ball()->LevelPosition(), before) << "each key press rolls the ball";
    }
    EXPECT_TRUE(GameController::IsLevelComplete());
}

}  // namespace
