#pragma once
// Makes levels that are solvable by construction: a ball carves its own
// corridors out of solid wall, one roll at a time, and every cell a roll
// stops against is kept a wall for good. The carving rolls therefore stay
// valid on the finished board and paint every floor cell; the solver then
// finds the shortest solution.

#include <optional>
#include <vector>

#include "game/level/GridPos.h"
#include "game/level/LevelRoll.h"
#include "game/level/LevelSolver.h"
#include "game/level/RollerLevel.h"
#include "tools/levels/LevelMeasures.h"

struct GeneratorOptions {
    GridPos size{7, 9};          // the whole board, its wall ring included
    int carveMoves = 6;          // rolls the carving ball makes
    int attempts = 30;           // candidates per level; the most demanding one wins
    long maxStates = 250'000;    // candidates the solver cannot prove within this are dropped
    double minFloorShare = 0.4;  // of the cells inside the wall ring
};

struct GeneratedLevel {
    RollerLevel level;
    std::vector<RollDirection> construction;  // the carving rolls: a solution by construction
    LevelSolution solution;                   // the shortest solution
    LevelMeasures measures;
};

// Draws from engine::Random, so a seed repeats the result. nullopt when no
// attempt gave a level worth shipping (the board is too small for the moves).
std::optional<GeneratedLevel> GenerateLevel(const GeneratorOptions& options);

// Which `count` of `pool` levels sorted easiest first make an even rise to
// the hardest: ranks spread evenly, ending on the hardest and starting a
// step above the easiest, so one outlier does not open the rise. A single
// pick is the hardest. `count` <= `pool`.
std::vector<size_t> SpreadPicks(size_t pool, size_t count);
