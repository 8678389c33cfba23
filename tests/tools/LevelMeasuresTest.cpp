/*
 * Pins the numbers that grade a level: the measures taken from a solved board, the score built
 * from them, the choice of levels from a ranked pool, and the two ways to refer to a level. The
 * cases are small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include "tests/game/level/LevelTestUtil.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelMeasures.h"
#include "tools/levels/LevelNumber.h"

namespace {

TEST(LevelMeasuresTest, ARingHasNoDeadEndsAndReturnsOverItsStart) {
    // Up, right, down, left around a ring: the last roll ends on the start.
    const RollerLevel ring = LevelFromRows({"#####", "#...#", "#.#.#", "#S..#", "#####"});
    const LevelSolution solution = SolveLevel(ring);
    ASSERT_TRUE(solution.Solved());
    const LevelMeasures m = MeasureLevel(ring, solution);
    // The open 3x3 square has a wall in its middle, which leaves 9 - 1 = 8 cells.
    EXPECT_EQ(m.floorCells, 8);
    EXPECT_EQ(m.moves, 4);
    EXPECT_EQ(m.stops, 4);  // the corners
    EXPECT_EQ(m.deadEnds, 0);
    EXPECT_EQ(m.oneWay, 0);
    EXPECT_EQ(m.crossings, 1);  // the start, painted before the first move
    EXPECT_EQ(m.states, solution.statesExplored);
}

// The score is twice the moves, plus the dead ends, plus twice the one-way rolls, plus three times
// the base-2 logarithm of the states, rounded.
TEST(LevelMeasuresTest, ScoreWeighsMovesDeadEndsOneWayRollsAndDoublingsOfTheSearch) {
    struct Case {
        int moves, deadEnds, oneWay;
        long states;
        int score;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 2},         // no search to speak of
        {1, 0, 0, 0, 2},         // states below one count as one
        {3, 3, 2, 5, 20},        // 6 + 3 + 4 + round(3 * 2.32)
        {10, 0, 0, 1024, 50},    // 20 + 3 * 10
        {20, 2, 5, 250000, 106}  // 40 + 2 + 10 + round(3 * 17.93)
    };
    for (const Case& c : cases) {
        LevelMeasures m;
        m.moves = c.moves;
        m.deadEnds = c.deadEnds;
        m.oneWay = c.oneWay;
        m.states = c.states;
        // Floor cells and crossings get values far from zero, so a score that took them in would
        // miss the expected number.
        m.floorCells = 99;  // not part of the score
        m.crossings = 7;
        EXPECT_EQ(m.Score(), c.score) << c.moves << " " << c.states;
    }
}

// The last pick is the top rank of the pool: 30 ranks for 10 picks gives steps of 3 that end on
// 29. With as many picks as ranks, each rank is kept.
TEST(LevelGeneratorTest, SpreadPicksRiseEvenlyToTheHardest) {
    EXPECT_EQ(SpreadPicks(30, 10), (std::vector<size_t>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29}));
    EXPECT_EQ(SpreadPicks(10, 10), (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SpreadPicks(5, 2), (std::vector<size_t>{2, 4}));
    EXPECT_EQ(SpreadPicks(3, 1), (std::vector<size_t>{2}));
    EXPECT_TRUE(SpreadPicks(4, 0).empty());
}

TEST(LevelNumberTest, AFileIndexOrAHashAndThePlayersNumber) {
    struct Case {
        const char* text;
        std::optional<int> index;
    };
    // A plain number is the index itself and a hash number is one higher, so #8 gives 7 and #0 has
    // no index. The whole text must be digits after the optional hash; signs, spaces, trailing
    // letters and numbers too big for an int give no value.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"#8", 7},
        {"#1", 0},
        {"299", 299},
        {"#300", 299},
        {"#0", std::nullopt},
        {"-1", std::nullopt},
        {"#-1", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"7a", std::nullopt},
        {"# 8", std::nullopt},
        {"+7", std::nullopt},
        {"##8", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLevelRef(c.text), c.index) << "'" << c.text << "'";
    EXPECT_EQ(LevelName(7), "7 (#8)");
}

}  // namespace
