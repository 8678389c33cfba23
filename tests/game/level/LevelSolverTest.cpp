#include <gtest/gtest.h>

#include "game/level/LevelSolver.h"
#include "tests/game/level/LevelTestUtil.h"

namespace {

TEST(LevelRollTest, RollStopsBeforeWallAndEdge) {
    const RollerLevel level = RawLevel({
        "....",
        ".#..",
        "S...",
    });
    EXPECT_EQ(RollDestination(level, {0, 0}, RollDirection::Right), (GridPos{3, 0}));  // the edge
    EXPECT_EQ(RollDestination(level, {0, 0}, RollDirection::Up), (GridPos{0, 2}));
    EXPECT_EQ(RollDestination(level, {1, 0}, RollDirection::Up), (GridPos{1, 0}));  // wall next: no roll
    EXPECT_EQ(RollDestination(level, {3, 2}, RollDirection::Left), (GridPos{0, 2}));
    EXPECT_EQ(RollDestination(level, {2, 2}, RollDirection::Down), (GridPos{2, 0}));
}

TEST(LevelSolverTest, FindsAShortestSolutionThatPaintsEverything) {
    struct Case {
        std::vector<std::string> rows;
        size_t shortest;
    };
    const Case cases[] = {
        {{"#####", "#S..#", "#####"}, 1},
        {{"#####", "#...#", "#.#.#", "#S..#", "#####"}, 4},  // a ring: three sides are not enough
        // Two-wide corridor: each column takes its own pass.
        {{"####", "#..#", "#..#", "#S.#", "####"}, 3},
    };
    for (const Case& c : cases) {
        const RollerLevel level = LevelFromRows(c.rows);
        const LevelSolution solution = SolveLevel(level);
        ASSERT_TRUE(solution.Solved()) << c.rows[1];
        EXPECT_EQ(solution.moves.size(), c.shortest) << c.rows[1];
        const ReplayResult replay = ReplayMoves(level, solution.moves);
        EXPECT_EQ(replay.unpaintedCells, 0);
        EXPECT_EQ(replay.invalidMoves, 0);
    }
}

TEST(LevelSolverTest, OneWayRollsMakeALevelUnsolvable) {
    // From the start the ball goes either into the vertical or the
    // horizontal corridor, and neither way ever stops on the start again.
    const RollerLevel level = LevelFromRows({
        "######",
        "##.###",
        "#.S..#",
        "##.###",
        "######",
    });
    const LevelSolution solution = SolveLevel(level);
    EXPECT_EQ(solution.status, SolveStatus::Unsolvable);
    EXPECT_TRUE(solution.moves.empty());
    EXPECT_GT(solution.statesExplored, 1);
}

TEST(LevelSolverTest, StopsAtTheBudget) {
    const RollerLevel level = LevelFromRows({"#####", "#...#", "#.#.#", "#S..#", "#####"});
    EXPECT_TRUE(SolveLevel(level).Solved());
    const LevelSolution limited = SolveLevel(level, {.maxStates = 3});
    EXPECT_EQ(limited.status, SolveStatus::OutOfBudget);
    EXPECT_LE(limited.statesExplored, 3);
    EXPECT_EQ(SolveLevel(level, {.maxMaskBytes = 3 * sizeof(uint64_t)}).status, SolveStatus::OutOfBudget);
}

}  // namespace
