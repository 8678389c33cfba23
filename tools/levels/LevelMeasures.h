#pragma once
// How demanding a level is, measured from the level and its shortest
// solution, and the one score the level curve is built on.

#include "game/level/LevelSolver.h"
#include "game/level/RollerLevel.h"

struct LevelMeasures {
    int floorCells = 0;
    int moves = 0;      // of the shortest solution
    int stops = 0;      // distinct cells the ball can come to rest on
    int deadEnds = 0;   // stops with a single way out
    int oneWay = 0;     // rolls no sequence of rolls can undo
    int crossings = 0;  // floor cells the solution rolls over more than once
    long states = 0;    // the solver's search: how much a player must explore

    // 2 per move, 1 per dead end, 2 per one-way roll, and 3 per doubling of
    // the solver's states. Integer, so ties are exact and the file repeats.
    int Score() const;
};

// `solution` must be a solved search of `level`.
LevelMeasures MeasureLevel(const RollerLevel& level, const LevelSolution& solution);
