#include <cmath>
#include <map>

#include "engine/core/SceneObject.h"
#include "game/Coin.h"
#include "game/Key.h"
#include "tests/app/board/BoardScene.h"

namespace {

class PlayerControllerTest : public BoardScene {
protected:
    // Ticks until the ball stands on its destination's centre; the frames it took.
    int FramesToArrive() {
        const engine::Vec3 target = PlayerController::CellCentre(Cell());
        int frames = 0;
        while (Ball().Position() != target && frames < 2000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(PlayerControllerTest, RollsTakeAsLongAsTheSpeedLawSays) {
    // From rest, 40 units/s^2 up to 5 units/s: a cell in about 0.26 s, ten in about 2.06 s.
    struct Case {
        int cells;
        double seconds;
    };
    for (const Case& c : {Case{1, 0.2625}, Case{10, 2.0625}}) {
        SCOPED_TRACE(c.cells);
        Start({"S" + std::string(static_cast<size_t>(c.cells), '.'), "." + std::string(static_cast<size_t>(c.cells), '.')});
        Roll(1, 0);
        const int frames = FramesToArrive();
        EXPECT_NEAR(frames * kDt, c.seconds, 1.5 * kDt);
        // The destination is painted on arrival, with every cell before it.
        EXPECT_EQ(Unpainted(), c.cells + 1);
        EXPECT_FLOAT_EQ(Ball().speed, 0.0f);
    }
}

// A phone that stalls: at a quarter of a second a frame the ball passes
// more than a cell a frame, and rolling towards smaller x or z it arrives
// before the cells next to the destination fall due.
TEST_F(PlayerControllerTest, RollsOfLongFramesStillPaintEveryCellTheyPass) {
    for (double dt : {0.25, 0.1}) {
        frameTime = dt;
        for (int cells : {2, 5, 12}) {
            SCOPED_TRACE(std::to_string(cells) + " cells at " + std::to_string(dt) + " s a frame");
            const std::string row(static_cast<size_t>(cells), '.');
            Start({"S" + row, "." + row});
            // Right along the top row, down, and back left along the bottom one.
            RollAndRest(1, 0);
            RollAndRest(0, -1);
            RollAndRest(-1, 0);
            EXPECT_EQ(Cell(), (GridPos{0, 0}));
            EXPECT_EQ(Unpainted(), 0);
        }
    }
}

TEST_F(PlayerControllerTest, CellsArePaintedEarlierRollingUpTheGridThanDownIt) {
    // A cell is due once the ball is nearer the destination than the cell's
    // floor corner: ahead of the cell's centre rolling towards larger x, past
    // it rolling towards smaller x.
    Start({"S..........", "..........."});
    const int last = 10;
    // Right along the top row, down, then left along the bottom row.
    for (auto [dir, row] : {std::pair{1, 1}, std::pair{-1, 0}}) {
        SCOPED_TRACE(dir);
        if (dir < 0) RollAndRest(0, -1);
        std::map<int, float> paintedAt;  // cell x -> ball x at the frame's start
        Roll(dir, 0);
        while (Ball().IsMoving()) {
            const float before = Ball().Position().x;
            std::vector<bool> was;
            for (int x = 0; x <= last; ++x) was.push_back(LevelController::IsUnpainted({x, row}));
            Frames(1);
            for (int x = 0; x <= last; ++x)
                if (was[static_cast<size_t>(x)] && !LevelController::IsUnpainted({x, row})) paintedAt[x] = before;
        }
        ASSERT_EQ(paintedAt.size(), 10u);
        for (auto [x, ballX] : paintedAt) {
            const int k = dir > 0 ? last - x : x;  // cells before the destination
            if (k == 0) continue;                  // the destination: on arrival
            const float centre = x + 0.5f;
            const float ahead = (centre - ballX) * static_cast<float>(dir);  // > 0: centre not reached
            const float corner = dir > 0 ? std::sqrt((k + 0.5f) * (k + 0.5f) + 0.5f)
                                         : std::sqrt((k - 0.5f) * (k - 0.5f) + 0.5f);
            const float due = corner - k;  // how far ahead of the centre it is due
            EXPECT_LT(ahead, due) << "cell " << x;
            EXPECT_GT(ahead, due - 5.0f * kDt - 1e-4f) << "cell " << x;  // within one frame's travel
            const bool beforeCentre = ahead > 0.4f && ahead < 0.66f;
            const bool pastCentre = ahead < -0.05f && ahead > -0.5f;
            EXPECT_TRUE(dir > 0 ? beforeCentre : pastCentre) << "cell " << x << " ahead " << ahead;
        }
        UntilIdle();
    }
}

TEST_F(PlayerControllerTest, TheLastCellPlaysSquashJumpWinSoundSquashThenFinishesTheLevel) {
    Start({"S.."});
    Raised();
    SwipeFromMiddle({120, 0}, 6);  // the roll starts on the swipe's third frame
    int frame = 0, landed = -1, won = -1, finished = -1;
    float top = 0;
    bool rose = false, squashedBeforeJump = false;
    while (finished < 0 && frame < 600) {
        // No swipe is taken while the sequence plays.
        if (frame == 30) {
            SwipeFromMiddle({-120, 0}, 6);
            frame += 6;
        }
        Frames(1);
        ++frame;
        const engine::Vec3 p = Ball().Position();
        top = std::max(top, p.y);
        if (!rose && Ball().LocalScale().y < 1.0f && Cell() == (GridPos{2, 0})) squashedBeforeJump = true;
        if (p.y > 0.5f) rose = true;
        if (rose && landed < 0 && p.y == 0.5f) landed = frame;
        const auto events = Raised();
        if (won < 0 && Count("win", events) > 0) won = frame;
        if (Count("finished", events) > 0) finished = frame;
        else EXPECT_TRUE(Ball().IsMoving()) << "frame " << frame;
    }
    EXPECT_TRUE(squashedBeforeJump);
    EXPECT_NEAR(top - 0.5f, 0.62f, 0.04f);  // stepped per frame the jump goes a little higher than 0.55
    ASSERT_GT(landed, 0);
    EXPECT_EQ(won, landed);
    EXPECT_GE(finished, won + 9);  // the landing squash lasts 0.15 s
    EXPECT_EQ(Cell(), (GridPos{2, 0}));
    EXPECT_FALSE(Ball().IsMoving());
    EXPECT_TRUE(GameController::IsLevelComplete());
    EXPECT_FALSE(watchedAds);
    EXPECT_EQ(Ball().LocalScale(), engine::Vec3::One());
}

TEST_F(PlayerControllerTest, InitStopsARollAtOnce) {
    Start({"S.........", ".........."});
    Roll(1, 0);
    Frames(20);
    ASSERT_LT(Unpainted(), 19);
    GameController::ReplayLevel();
    EXPECT_EQ(Unpainted(), 19);  // the start alone
    EXPECT_EQ(Ball().Position(), (engine::Vec3{0.5f, 0.5f, 1.5f}));
    Frames(180);
    EXPECT_EQ(Unpainted(), 19);
    EXPECT_FALSE(Ball().IsMoving());
    EXPECT_EQ(Ball().LocalScale(), engine::Vec3::One());
    EXPECT_FALSE(GameController::IsLevelComplete());
}

TEST_F(PlayerControllerTest, ACoinTouchedAndPaintedCountsOnceButTouchingIsAlwaysTold) {
    Start({"S......."}, 0);  // a coin or the key on every free cell
    Coin* painted = nullptr;
    Coin* touched = nullptr;
    for (Coin* c : LevelController::Coins()) {
        if (c->Position() == GridPos{1, 0}) painted = c;
        if (c->Position() == GridPos{2, 0}) touched = c;
    }
    Key* key = LevelController::KeyOnLevel();
    ASSERT_TRUE(painted && touched && key);
    Raised();

    LevelController::PaintCell({1, 0});
    Ball().OnTriggerEnter(painted->object());  // already collected: a touch (which vibrates), no count
    EXPECT_EQ(GameController::CoinsCollected(), 1);
    EXPECT_EQ(Count("touch", Raised()), 1);

    Ball().OnTriggerEnter(touched->object());
    EXPECT_EQ(GameController::CoinsCollected(), 2);
    EXPECT_TRUE(touched->Collecting());
    LevelController::PaintCell({2, 0});
    EXPECT_EQ(GameController::CoinsCollected(), 2);

    Ball().OnTriggerEnter(key->object());
    Ball().OnTriggerEnter(key->object());
    LevelController::PaintCell(key->Position());
    EXPECT_EQ(GameController::KeysCollected(), 1);
    EXPECT_EQ(LevelController::KeyOnLevel(), nullptr);
    const auto events = Raised();
    EXPECT_EQ(Count("touch", events), 1);  // the key's touch is none
    EXPECT_EQ(Count("coin", events), 1);
    EXPECT_EQ(Count("key", events), 1);
}

TEST_F(PlayerControllerTest, ARollOverPickupsCollectsEachOnceAndTheTouchesAreTold) {
    Start({"S........"}, 0);  // 7 coins and the key
    ASSERT_EQ(LevelController::Coins().size(), 7u);
    Raised();
    RollAndRest(1, 0);
    EXPECT_EQ(GameController::CoinsCollected(), 7);
    EXPECT_EQ(GameController::KeysCollected(), 1);
    const auto events = Raised();
    EXPECT_EQ(Count("key", events), 1);
    EXPECT_EQ(Count("coin", events), 7);
    // The ball's volume reaches each coin before its cell is painted at this
    // speed; the roll completes the level.
    EXPECT_EQ(Count("touch", events), 7);
    EXPECT_EQ(Count("finished", events), 1);
}

}  // namespace
