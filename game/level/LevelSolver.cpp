#include "game/level/LevelSolver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr size_t kDirections = kRollDirections.size();

// Masks are a few words: a loop beats a call to memcmp.
bool SameMask(const uint64_t* a, const uint64_t* b, size_t words) {
    for (size_t w = 0; w < words; ++w)
        if (a[w] != b[w]) return false;
    return true;
}

// Every state's painted mask lives in one flat array; the hash table holds
// indices into it, so a state costs its mask plus a few words.
class StateTable {
public:
    explicit StateTable(size_t words) : words_(words), slots_(1024, 0) {}

    size_t Count() const { return stop_.size(); }
    const uint64_t* Mask(size_t i) const { return &masks_[i * words_]; }
    int Stop(size_t i) const { return stop_[i]; }
    int32_t Parent(size_t i) const { return parent_[i]; }
    uint8_t Direction(size_t i) const { return dir_[i]; }

    // Adds the state unless it is known; true when added.
    bool Insert(int stop, const uint64_t* mask, int32_t parent, uint8_t dir) {
        if ((Count() + 1) * 2 > slots_.size()) Grow();
        size_t slot = Find(stop, mask);
        if (slots_[slot] != 0) return false;
        slots_[slot] = static_cast<uint32_t>(Count() + 1);
        masks_.insert(masks_.end(), mask, mask + words_);
        stop_.push_back(stop);
        parent_.push_back(parent);
        dir_.push_back(dir);
        return true;
    }

private:
    uint64_t Hash(int stop, const uint64_t* mask) const {
        uint64_t h = static_cast<uint64_t>(stop) * 0x9E3779B97F4A7C15ull;
        for (size_t w = 0; w < words_; ++w) {
            h ^= mask[w] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        return h ^ (h >> 31);
    }

    size_t Find(int stop, const uint64_t* mask) const {
        const size_t bits = slots_.size() - 1;
        for (size_t slot = Hash(stop, mask) & bits;; slot = (slot + 1) & bits) {
            uint32_t entry = slots_[slot];
            if (entry == 0) return slot;
            size_t i = entry - 1;
            if (stop_[i] == stop && SameMask(Mask(i), mask, words_)) return slot;
        }
    }

    void Grow() {
        std::vector<uint32_t> old = std::move(slots_);
        slots_.assign(old.size() * 2, 0);
        const size_t bits = slots_.size() - 1;
        for (uint32_t entry : old) {
            if (entry == 0) continue;
            size_t i = entry - 1;
            size_t slot = Hash(stop_[i], Mask(i)) & bits;
            while (slots_[slot] != 0) slot = (slot + 1) & bits;
            slots_[slot] = entry;
        }
    }

    size_t words_;
    std::vector<uint64_t> masks_;
    std::vector<int> stop_;
    std::vector<int32_t> parent_;
    std::vector<uint8_t> dir_;
    std::vector<uint32_t> slots_;
};

}  // namespace

RollGraph BuildRollGraph(const RollerLevel& level) {
    RollGraph graph;
    std::unordered_map<GridPos, int> index;
    auto stopIndex = [&](GridPos p) {
        auto [it, added] = index.emplace(p, static_cast<int>(graph.stops.size()));
        if (added) graph.stops.push_back(p);
        return it->second;
    };
    stopIndex(level.StartingPosition());
    for (size_t s = 0; s < graph.stops.size(); ++s) {
        std::array<RollGraph::Roll, 4> rolls;
        for (size_t d = 0; d < kDirections; ++d) {
            std::vector<GridPos>& cells = rolls[d].cells;
            const GridPos stop = RollAlong(level, graph.stops[s], DirectionOffset(kRollDirections[d]),
                                           [&](GridPos p) { cells.push_back(p); });
            if (!cells.empty()) rolls[d].to = stopIndex(stop);
        }
        graph.rolls.push_back(std::move(rolls));
    }
    return graph;
}

LevelSolution SolveLevel(const RollerLevel& level, const SolverOptions& options) {
    LevelSolution result;
    const GridPos size = level.Size();
    const GridPos start = level.StartingPosition();
    if (!level.IsFloor(start)) return result;

    // Number the floor cells; bit i of a mask is floor cell i.
    std::vector<int> cellBit(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), -1);
    int floorCells = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (level.IsFloor({x, y})) cellBit[static_cast<size_t>(y) * size.x + x] = floorCells++;
    const size_t words = (static_cast<size_t>(floorCells) + 63) / 64;
    auto setBit = [&](uint64_t* mask, GridPos p) {
        int bit = cellBit[static_cast<size_t>(p.y) * size.x + p.x];
        mask[bit / 64] |= uint64_t{1} << (bit % 64);
    };

    const RollGraph graph = BuildRollGraph(level);
    const size_t stops = graph.stops.size();
    std::vector<uint64_t> rollMasks(stops * kDirections * words, 0);
    for (size_t s = 0; s < stops; ++s)
        for (size_t d = 0; d < kDirections; ++d)
            for (GridPos p : graph.rolls[s][d].cells) setBit(&rollMasks[(s * kDirections + d) * words], p);

    std::vector<uint64_t> full(words, 0);
    for (int bit = 0; bit < floorCells; ++bit) full[bit / 64] |= uint64_t{1} << (bit % 64);

    std::vector<uint64_t> current(words, 0), next(words, 0);
    setBit(current.data(), start);
    if (current == full) {
        result.status = SolveStatus::Solved;
        return result;
    }

    const long maxStates = std::min<long>(
        options.maxStates, static_cast<long>(options.maxMaskBytes / (words * sizeof(uint64_t))));
    StateTable table(words);
    table.Insert(0, current.data(), -1, 0);
    for (size_t i = 0; i < table.Count(); ++i) {
        const int stop = table.Stop(i);
        std::copy_n(table.Mask(i), words, current.begin());
        for (size_t d = 0; d < kDirections; ++d) {
            const RollGraph::Roll& roll = graph.rolls[static_cast<size_t>(stop)][d];
            if (roll.to < 0) continue;
            const uint64_t* paint = &rollMasks[(static_cast<size_t>(stop) * kDirections + d) * words];
            for (size_t w = 0; w < words; ++w) next[w] = current[w] | paint[w];
            if (SameMask(next.data(), full.data(), words)) {
                result.status = SolveStatus::Solved;
                result.moves.push_back(kRollDirections[d]);
                for (int32_t s = static_cast<int32_t>(i); table.Parent(static_cast<size_t>(s)) >= 0;
                     s = table.Parent(static_cast<size_t>(s)))
                    result.moves.push_back(kRollDirections[table.Direction(static_cast<size_t>(s))]);
                std::reverse(result.moves.begin(), result.moves.end());
                result.statesExplored = static_cast<long>(table.Count());
                return result;
            }
            if (!table.Insert(roll.to, next.data(), static_cast<int32_t>(i), static_cast<uint8_t>(d)))
                continue;
            if (static_cast<long>(table.Count()) >= maxStates) {
                result.status = SolveStatus::OutOfBudget;
                result.statesExplored = static_cast<long>(table.Count());
                return result;
            }
        }
    }
    result.statesExplored = static_cast<long>(table.Count());
    return result;
}

const char* SolveStatusName(SolveStatus status) {
    switch (status) {
        case SolveStatus::Solved:
            return "solved";
        case SolveStatus::Unsolvable:
            return "unsolvable";
        case SolveStatus::OutOfBudget:
            return "not proven within the search budget";
    }
    return "?";
}
