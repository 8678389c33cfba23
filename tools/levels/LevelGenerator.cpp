/*
 * Random rolls are carved into a solid board, the result is turned into a RollerLevel, and the
 * best of several attempts is kept. Carve asks Candidates for the possible rolls, draws one by
 * weight and updates the grid before the next draw, so each roll depends on those before it.
 * GenerateLevel then filters by floor coverage, solves and scores what is left. SpreadPicks is
 * separate and only computes ranks in a sorted pool.
 */
#include "tools/levels/LevelGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "tools/levels/LevelShape.h"

namespace {

// Wall may still be opened by a later roll, KeptWall may not. The difference matters only while
// carving: ToLevel turns both into a wall.
enum class Carved { Wall, Floor, KeptWall };

struct Carving {
    GridPos size;
    std::vector<Carved> cells;
    GridPos start;
    std::vector<RollDirection> moves;

    Carved& At(GridPos p) { return cells[static_cast<size_t>(p.y) * size.x + p.x]; }
    // Leaves out the outer ring, which therefore stays wall: on a 7x9 board x runs from 1 to 5 and
    // y from 1 to 7.
    bool Interior(GridPos p) const { return p.x >= 1 && p.y >= 1 && p.x < size.x - 1 && p.y < size.y - 1; }
    // Interior is tested first, so a position off the board is never used as an index.
    bool IsFloor(GridPos p) { return Interior(p) && At(p) == Carved::Floor; }
};

struct Candidate {
    RollDirection direction;
    int length;
    int weight;
};

RollDirection Opposite(RollDirection d) {
    switch (d) {
        case RollDirection::Up:
            return RollDirection::Down;
        case RollDirection::Down:
            return RollDirection::Up;
        case RollDirection::Left:
            return RollDirection::Right;
        case RollDirection::Right:
            return RollDirection::Left;
    }
    return d;
}

// Every roll the ball could carve from `from`: through walls and floor, never
// through a kept wall, ending where the next cell is not floor.
std::vector<Candidate> Candidates(Carving& c, GridPos from, std::optional<RollDirection> last) {
    std::vector<Candidate> out;
    for (RollDirection d : kRollDirections) {
        const GridPos step = DirectionOffset(d);
        int fresh = 0;
        GridPos p = from;
        for (int length = 1;; ++length) {
            p += step;
            if (!c.Interior(p) || c.At(p) == Carved::KeptWall) break;
            if (c.At(p) == Carved::Wall) ++fresh;
            // With floor ahead the ball would roll on, so this length is no stopping place; a
            // longer one may be.
            if (c.IsFloor(p + step)) continue;
            // Rolls that open new floor are preferred; going straight back is
            // allowed but rare, as it makes for dull levels.
            int weight = fresh == 0 ? 1 : 4 + std::min(fresh, 4);
            // Replaces the weight for new floor, which is 5 for one fresh cell and at most 8 for
            // four or more: a roll straight back weighs 1 whatever it opens.
            if (last && d == Opposite(*last)) weight = 1;
            out.push_back({d, length, weight});
        }
    }
    return out;
}

Carving Carve(const GeneratorOptions& options) {
    Carving c;
    c.size = options.size;
    c.cells.assign(static_cast<size_t>(c.size.x) * static_cast<size_t>(c.size.y), Carved::Wall);
    c.start = {engine::Random::Range(1, c.size.x - 1), engine::Random::Range(1, c.size.y - 1)};
    c.At(c.start) = Carved::Floor;
    GridPos ball = c.start;
    std::optional<RollDirection> last;
    for (int move = 0; move < options.carveMoves; ++move) {
        std::vector<Candidate> candidates = Candidates(c, ball, last);
        int total = 0;
        for (const Candidate& k : candidates) total += k.weight;
        // Each candidate weighs at least 1, so a total of 0 means the ball has no roll left, and
        // the carving ends with fewer moves than asked.
        if (total == 0) break;
        // Weighted draw: with weights 5, 1 and 8, a pick of 5 passes the first, becomes 0 and
        // lands on the second.
        int pick = engine::Random::Range(0, total);
        const Candidate* chosen = &candidates.front();
        for (const Candidate& k : candidates) {
            if (pick < k.weight) {
                chosen = &k;
                break;
            }
            pick -= k.weight;
        }
        const GridPos step = DirectionOffset(chosen->direction);
        for (int i = 0; i < chosen->length; ++i) {
            ball += step;
            c.At(ball) = Carved::Floor;
        }
        // Candidates made sure this cell is not floor. Keeping it a wall stops later rolls from
        // opening it, which would let this roll slide past its end. The outer ring needs no mark,
        // as no roll enters it.
        if (c.Interior(ball + step)) c.At(ball + step) = Carved::KeptWall;
        c.moves.push_back(chosen->direction);
        last = chosen->direction;
    }
    return c;
}

RollerLevel ToLevel(const Carving& c) {
    RollerLevel level;
    level.size = c.size;
    level.startingPosition = c.start;
    level.levelField.resize(static_cast<size_t>(c.size.y));
    for (int y = 0; y < c.size.y; ++y)
        for (int x = 0; x < c.size.x; ++x)
            level.levelField[static_cast<size_t>(y)].row.push_back(
                c.cells[static_cast<size_t>(y) * c.size.x + x] == Carved::Floor ? RollerLevelCell::Empty
                                                                                : RollerLevelCell::Wall);
    return level;
}

// The floor reaches all four sides of the interior and covers enough of it,
// so the board is as large as asked and not a thin line in a block of wall.
bool FillsBoard(const RollerLevel& level, double minFloorShare) {
    const GridPos size = level.Size();
    const FloorBox box = FloorBounds(level);
    // A 7x9 board has 5 * 7 = 35 inner cells, so a share of 0.4 asks for at least 14 floor cells.
    const int interior = (size.x - 2) * (size.y - 2);
    return box.lo == GridPos{1, 1} && box.hi == GridPos{size.x - 2, size.y - 2} && level.FloorCellCount() >= 3 &&
           level.FloorCellCount() >= minFloorShare * interior;
}

}  // namespace

std::optional<GeneratedLevel> GenerateLevel(const GeneratorOptions& options) {
    std::optional<GeneratedLevel> best;
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        const Carving carving = Carve(options);
        GeneratedLevel candidate;
        candidate.level = ToLevel(carving);
        candidate.construction = carving.moves;
        // The cheap shape test comes before the solver, which may search up to `maxStates` states.
        if (!FillsBoard(candidate.level, options.minFloorShare)) continue;
        SolverOptions solverOptions;
        solverOptions.maxStates = options.maxStates;
        candidate.solution = SolveLevel(candidate.level, solverOptions);
        if (!candidate.solution.Solved() || candidate.solution.moves.size() < 2) continue;
        candidate.measures = MeasureLevel(candidate.level, candidate.solution);
        // The strict comparison keeps the earlier of two equal scores.
        if (!best || candidate.measures.Score() > best->measures.Score()) best = std::move(candidate);
    }
    return best;
}

// Rank i is i * (pool - 1) / count, rounded down: 3 of 10 gives 3, 6 and 9. With `count` equal to
// `pool` each rank comes once, from 0 up.
std::vector<size_t> SpreadPicks(size_t pool, size_t count) {
    std::vector<size_t> picks;
    if (count == 0 || pool == 0) return picks;
    for (size_t i = 1; i <= count; ++i) picks.push_back(i * (pool - 1) / count);
    return picks;
}
