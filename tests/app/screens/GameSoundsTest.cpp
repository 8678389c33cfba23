#include <gtest/gtest.h>

#include "tests/app/screens/GameUIFixture.h"

namespace uitest {
namespace {

class GameSoundsTest : public GameUIFixture {};

// The board's sounds come from where the ball is seen: left of the middle
// on the left, right of it once rolled over, never more than BOARD_PAN.
TEST_F(GameSoundsTest, TheBoardsSoundsLeanTowardsWhereTheBallIs) {
    StartGame();  // "#S..#": the ball starts left of the middle
    const float start = GameAudioController::BallPan();
    EXPECT_LT(start, -0.02f);
    session().SwipeFromMiddle({120, 0}, 6);
    session().UntilIdle();
    const float end = GameAudioController::BallPan();
    EXPECT_GT(end, 0.02f);
    EXPECT_NEAR(end, -start, 0.02f);  // as far right of the middle as it was left
    EXPECT_LE(end, GameAudioController::BOARD_PAN);
}

}  // namespace
}  // namespace uitest
