#include "tools/levels/LevelGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

enum class Carved { Wall, Floor, KeptWall };

struct Carving {
    GridPos size;
    std::vector<Carved> cells;
    GridPos start;
    std::vector<RollDirection> moves;

    Carved& At(GridPos p) { return cells[static_cast<size_t>(p.y) * size.x + p.x]; }
    bool Interior(GridPos p) const { return p.x >= 1 && p.y >= 1 && p.x < size.x - 1 && p.y < size.y - 1; }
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
            if (c.IsFloor(p + step)) continue;
            // Rolls that open new floor are preferred; going straight back is
            // allowed but rare, as it makes for dull levels.
            int weight = fresh == 0 ? 1 : 4 + std::min(fresh, 4);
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
        if (total == 0) break;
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

// reach[a][b]: stop b can be reached from stop a by some rolls.
std::vector<std::vector<bool>> Reachability(const RollGraph& graph) {
    const size_t n = graph.stops.size();
    std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
    for (size_t a = 0; a < n; ++a) {
        std::vector<size_t> open{a};
        reach[a][a] = true;
        while (!open.empty()) {
            size_t s = open.back();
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

// The floor reaches all four sides of the interior and covers enough of it,
// so the board is as large as asked and not a thin line in a block of wall.
bool FillsBoard(const RollerLevel& level, double minFloorShare) {
    const GridPos size = level.Size();
    GridPos lo{size.x, size.y}, hi{-1, -1};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (level.IsFloor({x, y})) {
                lo = {std::min(lo.x, x), std::min(lo.y, y)};
                hi = {std::max(hi.x, x), std::max(hi.y, y)};
            }
    const int interior = (size.x - 2) * (size.y - 2);
    return lo == GridPos{1, 1} && hi == GridPos{size.x - 2, size.y - 2} && level.FloorCellCount() >= 3 &&
           level.FloorCellCount() >= minFloorShare * interior;
}

}  // namespace

LevelTraits MeasureLevel(const RollerLevel& level, const std::vector<RollDirection>& solution) {
    LevelTraits traits;
    traits.floorCells = level.FloorCellCount();
    traits.solutionMoves = static_cast<int>(solution.size());

    const RollGraph graph = BuildRollGraph(level);
    const auto reach = Reachability(graph);
    for (size_t s = 0; s < graph.stops.size(); ++s) {
        int exits = 0;
        for (const RollGraph::Roll& roll : graph.rolls[s]) {
            if (roll.to < 0) continue;
            ++exits;
            if (!reach[static_cast<size_t>(roll.to)][s]) ++traits.oneWay;
        }
        if (exits == 1) ++traits.deadEnds;
    }

    const GridPos size = level.Size();
    std::vector<int> visits(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    GridPos ball = level.StartingPosition();
    for (RollDirection d : solution)
        ball = RollAlong(level, ball, DirectionOffset(d), [&](GridPos p) {
            if (++visits[static_cast<size_t>(p.y) * size.x + p.x] == 2) ++traits.crossings;
        });
    return traits;
}

std::optional<GeneratedLevel> GenerateLevel(const GeneratorOptions& options) {
    std::optional<GeneratedLevel> best;
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        const Carving carving = Carve(options);
        GeneratedLevel candidate;
        candidate.level = ToLevel(carving);
        candidate.construction = carving.moves;
        if (!FillsBoard(candidate.level, options.minFloorShare)) continue;
        SolverOptions solverOptions;
        solverOptions.maxStates = options.maxStates;
        candidate.solution = SolveLevel(candidate.level, solverOptions);
        if (!candidate.solution.Solved() || candidate.solution.moves.size() < 2) continue;
        candidate.traits = MeasureLevel(candidate.level, candidate.solution.moves);
        if (!best || candidate.traits.Score() > best->traits.Score()) best = std::move(candidate);
    }
    return best;
}
