#pragma once
// Finds a shortest list of rolls that paints every floor cell of a level:
// a breadth-first search over (ball cell, painted cells). Used by the level
// tool to prove content and by autoplay to play it. Each thread keeps the
// search's tables from one solve to the next, grown to the largest search
// it has run.

#include <array>
#include <cstddef>
#include <vector>

#include "game/level/GridPos.h"
#include "game/level/LevelRoll.h"
#include "game/level/RollerLevel.h"

// The cells a ball can rest on (the start and every roll's end) and the roll
// from each of them in each direction.
struct RollGraph {
    struct Roll {
        int to = -1;                 // index into stops; -1 when the way is blocked
        std::vector<GridPos> cells;  // the cells rolled over, the destination included
    };
    std::vector<GridPos> stops;              // stops[0] is the starting cell
    std::vector<std::array<Roll, 4>> rolls;  // per stop, in kRollDirections order
};

RollGraph BuildRollGraph(const RollerLevel& level);

enum class SolveStatus { Solved, Unsolvable, OutOfBudget };

// Both bounds keep a hostile or huge level from taking the machine; a search
// that reaches either ends as OutOfBudget.
struct SolverOptions {
    long maxStates = 2'000'000;
    size_t maxMaskBytes = size_t{256} << 20;  // painted sets kept, at 1 bit per floor cell
};

struct LevelSolution {
    SolveStatus status = SolveStatus::Unsolvable;
    std::vector<RollDirection> moves;  // empty unless solved
    long statesExplored = 0;
    bool Solved() const { return status == SolveStatus::Solved; }
};

LevelSolution SolveLevel(const RollerLevel& level, const SolverOptions& options = {});

const char* SolveStatusName(SolveStatus status);
