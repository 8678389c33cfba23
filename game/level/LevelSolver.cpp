#include "game/level/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace {

constexpr size_t kDirections = kRollDirections.size();
// States whose rolls are worked out ahead of their turn, so the table's
// slots they will look at are on their way from memory meanwhile.
constexpr size_t kAhead = 4;
constexpr size_t kFirstSlots = 1024;

// A state is one key: the painted cells, one bit each, and above them the
// ball's stop in a field of its own (within one word), so a state is
// compared and hashed as a whole.
struct KeyLayout {
    size_t maskWords = 0;
    size_t keyWords = 0;
    size_t fieldWord = 0;
    unsigned fieldShift = 0;
    uint64_t fieldBits = 0;  // below the shift

    KeyLayout(int floorCells, size_t stops) {
        maskWords = (static_cast<size_t>(floorCells) + 63) / 64;
        keyWords = maskWords;
        const unsigned bits = static_cast<unsigned>(std::bit_width(stops - 1));
        if (bits == 0) return;
        size_t start = static_cast<size_t>(floorCells);
        if (start % 64 + bits > 64) start = (start + 63) / 64 * 64;
        fieldWord = start / 64;
        fieldShift = static_cast<unsigned>(start % 64);
        fieldBits = (uint64_t{1} << bits) - 1;
        keyWords = std::max(maskWords, fieldWord + 1);
    }
    int StopOf(const uint64_t* key) const {
        return static_cast<int>((key[fieldWord] >> fieldShift) & fieldBits);
    }
    uint64_t Field(int stop) const { return static_cast<uint64_t>(stop) << fieldShift; }
};

// Grows without filling: what is never written takes no memory.
template <class T>
class Buffer {
public:
    size_t Size() const { return size_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    // Keeps the first `keep`.
    void Grow(size_t size, size_t keep) {
        std::unique_ptr<T[]> more(new T[size]);
        std::copy_n(data_.get(), keep, more.get());
        data_ = std::move(more);
        size_ = size;
    }

private:
    std::unique_ptr<T[]> data_;
    size_t size_ = 0;
};

// Kept per thread from one solve to the next: a run of levels (autoplay,
// the level tool) grows its tables once, not on every level, and a solve
// takes the slots as the last one left them: each entry carries the solve
// it belongs to, so none has to be cleared.
struct Scratch {
    Buffer<uint64_t> keys;  // the states in the order found
    Buffer<int32_t> parent;
    Buffer<uint8_t> dir;
    std::vector<uint64_t> slots, spare;
    uint64_t generation = 0;  // 16 bits
    std::vector<uint64_t> ahead;
};

// One for every key size.
Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// KW is the key's words, or 0 for any number known at run time.
template <size_t KW>
class StateTable {
public:
    StateTable(Scratch& s, size_t words) : s_(s), words_(KW ? KW : words) {
        if (s_.slots.empty()) s_.slots.assign(kFirstSlots, 0);
        s_.generation = (s_.generation + 1) & 0xFFFF;
        if (s_.generation == 0) {
            std::fill(s_.slots.begin(), s_.slots.end(), 0);
            s_.generation = 1;
        }
        generation_ = s_.generation;
        // The keys may have been fewer words in the last solve.
        if (s_.keys.Size() < s_.parent.Size() * Words()) s_.keys.Grow(s_.parent.Size() * Words(), 0);
        bits_ = s_.slots.size() - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(s_.slots.size()));
    }

    size_t Words() const { return KW ? KW : words_; }
    size_t Count() const { return count_; }
    const uint64_t* Key(size_t i) const { return &s_.keys[i * Words()]; }
    int32_t Parent(size_t i) const { return s_.parent[i]; }
    uint8_t Direction(size_t i) const { return s_.dir[i]; }

    bool Same(const uint64_t* a, const uint64_t* b) const {
        uint64_t differ = 0;
        for (size_t w = 0; w < Words(); ++w) differ |= a[w] ^ b[w];
        return differ == 0;
    }

    // Its top bits pick the first slot; bits 16 to 31 are the key's tag.
    uint64_t Hash(const uint64_t* key) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (size_t w = 0; w < Words(); ++w) h = (std::rotl(h, 23) ^ key[w]) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 29);
    }

    void Prefetch(uint64_t hash) const { __builtin_prefetch(&s_.slots[hash >> shift_]); }

    // Adds the state unless it is known; true when added. An entry is the
    // solve's generation and the key's tag above the key's index, so a probe
    // seldom reads a key that differs. Whether the key was known is half the
    // time one way and half the other: past the probe nothing branches on it.
    bool Insert(const uint64_t* key, uint64_t hash, int32_t parent, uint8_t dir) {
        // Half full at most: a quarter full probed a few slots less on the
        // largest searches but took twice the memory, and was no faster over
        // the shipped levels (a smaller table stays nearer in the caches).
        if ((count_ + 1) * 2 > bits_ + 1) Grow();
        if (count_ == s_.parent.Size()) {
            const size_t more = std::max<size_t>(1024, 2 * count_);
            s_.keys.Grow(more * Words(), count_ * Words());
            s_.parent.Grow(more, count_);
            s_.dir.Grow(more, count_);
        }
        const uint64_t mine = generation_ << 16 | ((hash >> 16) & 0xFFFF);
        size_t slot = hash >> shift_;
        uint64_t entry = s_.slots[slot];
        bool known;
        for (;;) {
            // Worked out without a branch: the key of an entry with the
            // same tag, or any key, compared either way.
            const bool live = (entry >> 48) == generation_;
            const bool tagged = (entry >> 32) == mine;
            const size_t index = tagged ? (entry & 0xFFFFFFFFu) - 1 : 0;
            known = tagged & Same(Key(index), key);
            if (!live | known) break;  // seldom not: most keys end their probe in their first slot
            slot = (slot + 1) & bits_;
            entry = s_.slots[slot];
        }
        const bool added = !known;
        std::copy_n(key, Words(), &s_.keys[count_ * Words()]);
        s_.parent[count_] = parent;
        s_.dir[count_] = dir;
        s_.slots[slot] = added ? mine << 32 | (count_ + 1) : entry;
        count_ += added;
        return added;
    }

private:
    // Twice the slots, filled again from the states found so far.
    void Grow() {
        s_.spare.assign(s_.slots.size() * 2, 0);
        s_.slots.swap(s_.spare);
        bits_ = s_.slots.size() - 1;
        --shift_;
        for (size_t i = 0; i < count_; ++i) {
            const uint64_t hash = Hash(Key(i));
            size_t slot = hash >> shift_;
            while (s_.slots[slot] != 0) slot = (slot + 1) & bits_;
            s_.slots[slot] = (generation_ << 16 | ((hash >> 16) & 0xFFFF)) << 32 | (i + 1);
        }
        s_.spare = {};
    }

    Scratch& s_;
    size_t words_;
    uint64_t generation_ = 0;
    size_t bits_ = 0;
    unsigned shift_ = 0;
    size_t count_ = 0;
};

// The rolls each stop can take (blocked ones left out), and what each does
// to a key: the cells it paints with the stop it ends on, and the key that
// means every cell is painted there.
struct Rolls {
    std::vector<size_t> begin;   // per stop, and one past the last: stop s has [begin[s], begin[s + 1])
    std::vector<uint8_t> dir;    // per roll
    std::vector<uint64_t> key;   // per roll: ORed into a key whose stop field is cleared
    std::vector<uint64_t> done;  // per roll: the whole floor painted, the ball where it ends
};

template <size_t KW>
LevelSolution Search(const KeyLayout& layout, const Rolls& rolls, const std::vector<uint64_t>& start,
                     long maxStates) {
    LevelSolution result;
    Scratch& scratch = ThreadScratch();
    StateTable<KW> table(scratch, layout.keyWords);
    const size_t words = table.Words();
    const size_t stride = words + 1;  // a child's key and hash
    scratch.ahead.resize(kAhead * kDirections * stride);
    uint64_t* ahead = scratch.ahead.data();
    const uint64_t field = layout.fieldBits << layout.fieldShift;

    // Works out the children of state i into its place ahead.
    auto prepare = [&](size_t i) {
        const uint64_t* key = table.Key(i);
        const size_t stop = static_cast<size_t>(layout.StopOf(key));
        uint64_t* out = &ahead[(i % kAhead) * kDirections * stride];
        for (size_t r = rolls.begin[stop]; r < rolls.begin[stop + 1]; ++r, out += stride) {
            const uint64_t* paint = &rolls.key[r * words];
            for (size_t w = 0; w < words; ++w) out[w] = key[w] | paint[w];
            out[layout.fieldWord] = (out[layout.fieldWord] & ~field) | paint[layout.fieldWord];
            out[words] = table.Hash(out);
            table.Prefetch(out[words]);
        }
    };

    table.Insert(start.data(), table.Hash(start.data()), -1, 0);
    size_t prepared = 0;
    for (size_t i = 0; i < table.Count(); ++i) {
        for (; prepared < table.Count() && prepared < i + kAhead; ++prepared) prepare(prepared);
        const size_t stop = static_cast<size_t>(layout.StopOf(table.Key(i)));
        const uint64_t* child = &ahead[(i % kAhead) * kDirections * stride];
        for (size_t r = rolls.begin[stop]; r < rolls.begin[stop + 1]; ++r, child += stride) {
            if (table.Same(child, &rolls.done[r * words])) {
                result.status = SolveStatus::Solved;
                result.moves.push_back(kRollDirections[rolls.dir[r]]);
                for (int32_t s = static_cast<int32_t>(i); table.Parent(static_cast<size_t>(s)) >= 0;
                     s = table.Parent(static_cast<size_t>(s)))
                    result.moves.push_back(kRollDirections[table.Direction(static_cast<size_t>(s))]);
                std::reverse(result.moves.begin(), result.moves.end());
                result.statesExplored = static_cast<long>(table.Count());
                return result;
            }
            const bool added = table.Insert(child, child[words], static_cast<int32_t>(i), rolls.dir[r]);
            if (added & (static_cast<long>(table.Count()) >= maxStates)) {
                result.status = SolveStatus::OutOfBudget;
                result.statesExplored = static_cast<long>(table.Count());
                return result;
            }
        }
    }
    result.statesExplored = static_cast<long>(table.Count());
    return result;
}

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

    // Number the floor cells; bit i of a key is floor cell i.
    std::vector<int> cellBit(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), -1);
    int floorCells = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (level.IsFloor({x, y})) cellBit[static_cast<size_t>(y) * size.x + x] = floorCells++;
    auto setBit = [&](uint64_t* key, GridPos p) {
        int bit = cellBit[static_cast<size_t>(p.y) * size.x + p.x];
        key[bit / 64] |= uint64_t{1} << (bit % 64);
    };

    const RollGraph graph = BuildRollGraph(level);
    const size_t stops = graph.stops.size();
    const KeyLayout layout(floorCells, stops);
    const size_t words = layout.keyWords;

    std::vector<uint64_t> full(words, 0);
    for (int bit = 0; bit < floorCells; ++bit) full[bit / 64] |= uint64_t{1} << (bit % 64);
    std::vector<uint64_t> first(words, 0);
    setBit(first.data(), start);  // the start is stop 0: its field is zero
    if (first == full) {
        result.status = SolveStatus::Solved;
        return result;
    }

    Rolls rolls;
    for (size_t s = 0; s < stops; ++s) {
        rolls.begin.push_back(rolls.dir.size());
        for (size_t d = 0; d < kDirections; ++d) {
            const RollGraph::Roll& roll = graph.rolls[s][d];
            if (roll.to < 0) continue;
            rolls.dir.push_back(static_cast<uint8_t>(d));
            const size_t at = rolls.key.size();
            rolls.key.resize(at + words, 0);
            for (GridPos p : roll.cells) setBit(&rolls.key[at], p);
            rolls.key[at + layout.fieldWord] |= layout.Field(roll.to);
            rolls.done.insert(rolls.done.end(), full.begin(), full.end());
            rolls.done[at + layout.fieldWord] |= layout.Field(roll.to);
        }
    }
    rolls.begin.push_back(rolls.dir.size());

    // The budget counts the painted cells' bytes, as a state's size.
    const long maxStates = std::min<long>(
        options.maxStates, static_cast<long>(options.maxMaskBytes / (layout.maskWords * sizeof(uint64_t))));
    switch (words) {
        case 1:
            return Search<1>(layout, rolls, first, maxStates);
        case 2:
            return Search<2>(layout, rolls, first, maxStates);
        case 3:
            return Search<3>(layout, rolls, first, maxStates);
        case 4:
            return Search<4>(layout, rolls, first, maxStates);
        default:
            return Search<0>(layout, rolls, first, maxStates);
    }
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
