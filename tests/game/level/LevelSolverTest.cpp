#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

namespace {

// The search as plainly as it can be written: breadth first over (ball,
// painted cells) in the order of kRollDirections, a level done as soon as a
// roll paints its last cell. The solver must give the same moves and count
// the same states, whatever tables it keeps between solves.
LevelSolution PlainSearch(const RollerLevel& level, long maxStates) {
    struct State {
        GridPos ball;
        std::vector<bool> painted;
        int parent;
        RollDirection move;
        auto operator<=>(const State& o) const {
            return std::tie(ball, painted) <=> std::tie(o.ball, o.painted);
        }
    };
    const GridPos size = level.Size();
    auto at = [&](GridPos p) { return static_cast<size_t>(p.y * size.x + p.x); };
    std::vector<bool> floor(static_cast<size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) floor[at({x, y})] = level.IsFloor({x, y});
    std::vector<State> states{{level.StartingPosition(), std::vector<bool>(floor.size()), -1, {}}};
    states[0].painted[at(level.StartingPosition())] = true;
    std::set<std::pair<GridPos, std::vector<bool>>> seen{{states[0].ball, states[0].painted}};
    LevelSolution result;
    if (states[0].painted == floor) {
        result.status = SolveStatus::Solved;  // nothing to roll, nothing explored
        return result;
    }
    for (size_t i = 0; i < states.size(); ++i) {
        for (RollDirection d : kRollDirections) {
            State next = {states[i].ball, states[i].painted, static_cast<int>(i), d};
            next.ball = RollAlong(level, next.ball, DirectionOffset(d),
                                  [&](GridPos p) { next.painted[at(p)] = true; });
            if (next.ball == states[i].ball) continue;
            if (next.painted == floor) {
                result.status = SolveStatus::Solved;
                for (State s = next; s.parent >= 0; s = states[static_cast<size_t>(s.parent)])
                    result.moves.push_back(s.move);
                std::reverse(result.moves.begin(), result.moves.end());
                result.statesExplored = static_cast<long>(states.size());
                return result;
            }
            if (!seen.insert({next.ball, next.painted}).second) continue;
            states.push_back(next);
            if (static_cast<long>(states.size()) >= maxStates) {
                result.status = SolveStatus::OutOfBudget;
                result.statesExplored = static_cast<long>(states.size());
                return result;
            }
        }
    }
    result.statesExplored = static_cast<long>(states.size());
    return result;
}

// Random walls on boards from a few cells to a few hundred, small and large
// in turn: keys of one to six words, the ball's field on either side of a
// word's end, and searches that run out of budget.
TEST(LevelSolverTest, SameAnswerAsAPlainSearch) {
    uint32_t seed = 7;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    const GridPos sizes[] = {{4, 3}, {9, 8},   {8, 9}, {10, 7},  {12, 12},
                             {5, 5}, {18, 20}, {9, 9}, {24, 16}, {11, 8}};
    int solved = 0, budget = 0;
    for (int round = 0; round < 80; ++round) {
        const GridPos size = sizes[round % std::size(sizes)];
        std::vector<std::string> rows(static_cast<size_t>(size.y),
                                      std::string(static_cast<size_t>(size.x), '.'));
        for (std::string& row : rows)
            for (char& c : row)
                if (next() % 100 < 30) c = '#';
        rows[static_cast<size_t>(size.y / 2)][static_cast<size_t>(size.x / 2)] = 'S';
        RollerLevel level = RawLevel(rows);
        // Floor no roll reaches becomes wall, so that many boards can be painted.
        std::set<GridPos> reached{level.StartingPosition()};
        for (const auto& rolls : BuildRollGraph(level).rolls)
            for (const RollGraph::Roll& roll : rolls) reached.insert(roll.cells.begin(), roll.cells.end());
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (!reached.contains({x, y}))
                    level.levelField[static_cast<size_t>(y)].row[static_cast<size_t>(x)] =
                        RollerLevelCell::Wall;
        const long maxStates = 3000;
        const LevelSolution plain = PlainSearch(level, maxStates);
        const LevelSolution solution = SolveLevel(level, {.maxStates = maxStates});
        EXPECT_EQ(solution.status, plain.status) << "round " << round;
        EXPECT_EQ(solution.statesExplored, plain.statesExplored) << "round " << round;
        EXPECT_EQ(solution.moves, plain.moves) << "round " << round;
        solved += plain.Solved();
        budget += plain.status == SolveStatus::OutOfBudget;
    }
    EXPECT_GT(solved, 5);  // the fixture reaches every ending
    EXPECT_GT(budget, 2);

    // Corridors whose floor ends at a word's end or just short of it, the
    // ball's stop needing the bits that are left or more.
    for (size_t length : {62, 63, 64, 65, 127, 128}) {
        for (size_t start : {size_t{0}, length / 2}) {
            std::string row(length, '.');
            row[start] = 'S';
            const RollerLevel level = RawLevel({row});
            const LevelSolution plain = PlainSearch(level, 100000);
            const LevelSolution solution = SolveLevel(level);
            EXPECT_TRUE(plain.Solved() || plain.status == SolveStatus::Unsolvable) << length;
            EXPECT_EQ(solution.status, plain.status) << length << " from " << start;
            EXPECT_EQ(solution.statesExplored, plain.statesExplored) << length << " from " << start;
            EXPECT_EQ(solution.moves, plain.moves) << length << " from " << start;
        }
    }
}

}  // namespace
