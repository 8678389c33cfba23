/*
 * Turns a level and its solution into numbers from two sources. The roll graph gives the stops,
 * dead ends and one-way rolls; replaying the solution's moves from the start gives the crossings.
 * Score then combines some of these measures into one integer.
 */
#include "tools/levels/LevelMeasures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// reach[a][b]: stop b can be reached from stop a by some rolls.
std::vector<std::vector<bool>> Reachability(const RollGraph& graph) {
    // A separate search from each stop. Stops are marked when pushed, so each is opened once per
    // search even where rolls form a loop.
    const size_t n = graph.stops.size();
    std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
    for (size_t a = 0; a < n; ++a) {
        std::vector<size_t> open{a};
        reach[a][a] = true;
        while (!open.empty()) {
            const size_t s = open.back();
            open.pop_back();
            for (const RollGraph::Roll& roll : graph.rolls[s])
                if (roll.to >= 0 && !reach[a][static_cast<size_t>(roll.to)]) {
                    reach[a][static_cast<size_t>(roll.to)] = true;
                    open.push_back(static_cast<size_t>(roll.to));
                }
        }
    }
    return reach;
}

}  // namespace

int LevelMeasures::Score() const {
    // At least one state is assumed, as log2(0) is not finite. With 6 moves, 2 dead ends, 1
    // one-way roll and 1024 states the score is 12 + 2 + 2 + 30 = 46.
    const double doublings = std::log2(static_cast<double>(std::max(states, 1L)));
    return 2 * moves + deadEnds + 2 * oneWay + static_cast<int>(std::lround(3 * doublings));
}

LevelMeasures MeasureLevel(const RollerLevel& level, const LevelSolution& solution) {
    LevelMeasures m;
    m.floorCells = level.FloorCellCount();
    m.moves = static_cast<int>(solution.moves.size());
    m.states = solution.statesExplored;

    const RollGraph graph = BuildRollGraph(level);
    m.stops = static_cast<int>(graph.stops.size());
    const auto reach = Reachability(graph);
    for (size_t s = 0; s < graph.stops.size(); ++s) {
        int exits = 0;
        for (const RollGraph::Roll& roll : graph.rolls[s]) {
            if (roll.to < 0) continue;
            ++exits;
            // The roll is one-way when its end has no path of any length back to `s`.
            if (!reach[static_cast<size_t>(roll.to)][s]) ++m.oneWay;
        }
        if (exits == 1) ++m.deadEnds;
    }

    const GridPos size = level.Size();
    std::vector<int> visits(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    GridPos ball = level.StartingPosition();
    visits[static_cast<size_t>(ball.y) * size.x + ball.x] = 1;  // painted before the first move
    for (RollDirection d : solution.moves)
        ball = RollAlong(level, ball, DirectionOffset(d), [&](GridPos p) {
            // Counting only the second visit adds each cell once, however often it is crossed.
            if (++visits[static_cast<size_t>(p.y) * size.x + p.x] == 2) ++m.crossings;
        });
    return m;
}
