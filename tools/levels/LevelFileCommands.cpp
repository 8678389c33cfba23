// check, solve and show: proving and reading the levels of a file.
#include <algorithm>
#include <atomic>
#include <ostream>
#include <thread>

#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelNumber.h"
#include "tools/levels/LevelShape.h"

namespace {

// There is no 0, so the first move shows as 1, the tenth as a and the 35th as z; ShowCommand then
// starts again at 1. The array also holds the closing null character, which is why the count there
// is sizeof - 1.
constexpr char kStopMarks[] = "123456789abcdefghijklmnopqrstuvwxyz";

std::string SizeText(GridPos size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

std::string MovesText(const std::vector<RollDirection>& moves) {
    std::string text;
    for (RollDirection d : moves) {
        if (!text.empty()) text += ' ';
        text += DirectionName(d);
    }
    return text;
}

}  // namespace

// The result points into `entry`, which must outlive it and stay in place. A broken entry keeps
// its error and is never solved; measures are filled only from a solved level.
MeasuredLevel MeasureEntry(const LevelFileEntry& entry, long maxStates) {
    MeasuredLevel m;
    m.index = entry.index;
    m.error = entry.error;
    if (entry.level) {
        m.level = &*entry.level;
        m.solution = SolveLevel(*m.level, {.maxStates = maxStates});
        if (m.solution.Solved()) m.measures = MeasureLevel(*m.level, m.solution);
    }
    return m;
}

std::vector<MeasuredLevel> MeasureFile(const LevelFile& file, long maxStates) {
    // Levels are independent: solve them on every core, each result in its place.
    std::vector<MeasuredLevel> measured(file.entries.size());
    // Each next++ hands out an index once, so no two threads write the same element. The vector
    // already has its full size and never moves, so the results need no lock.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < measured.size(); i = next++)
            measured[i] = MeasureEntry(file.entries[i], maxStates);
    };
    // hardware_concurrency may answer 0 when the count is unknown; the lower bound still leaves
    // one worker.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16);
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 8 threads means 7 started here.
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The workers use `next`, `measured` and `file` by reference, so all must finish before the
    // return.
    for (std::thread& t : pool) t.join();
    return measured;
}

// The pointer leads into `file`, so callers keep the file alive while they use the level. The
// index is checked while still signed, before the cast would turn a negative one into a huge
// position.
const RollerLevel* LevelAt(const LevelFile& file, const std::string& path, int index, std::ostream& err) {
    if (!file.error.empty()) {
        err << path << ": " << file.error << "\n";
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(file.entries.size())) {
        err << path << ": no level " << LevelName(index) << " (the file has " << file.entries.size()
            << ", indices 0 to " << static_cast<int>(file.entries.size()) - 1 << ")\n";
        return nullptr;
    }
    const LevelFileEntry& entry = file.entries[static_cast<size_t>(index)];
    if (!entry.level) err << path << ": level " << LevelName(index) << ": " << entry.error << "\n";
    return entry.level ? &*entry.level : nullptr;
}

int CheckCommand(const std::string& path, long maxStates, std::ostream& out, std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    if (!file.error.empty()) {
        err << path << ": " << file.error << "\n";
        return 1;
    }
    // Unknown fields only warn; they do not change the exit status.
    for (const std::string& unknown : file.unknownFields) err << path << ": warning: " << unknown << "\n";
    int failed = 0;
    int valid = 0;
    std::vector<const RollerLevel*> levels;
    for (const MeasuredLevel& m : MeasureFile(file, maxStates)) {
        // Broken entries go in as nullptr, so a position in `levels` is also the position in the
        // file, which the repeat messages rely on.
        levels.push_back(m.level);
        out << "level " << LevelName(m.index) << ": ";
        if (!m.level) {
            out << "invalid: " << m.error << "\n";
            ++failed;
            continue;
        }
        // Valid means the entry could be read as a level. One that is not solved counts as both
        // valid and failed.
        ++valid;
        out << SizeText(m.level->Size()) << ", " << m.level->FloorCellCount() << " floor cells, ";
        if (m.solution.Solved()) {
            out << m.solution.moves.size() << " moves (" << m.solution.statesExplored << " states)\n";
        } else {
            out << SolveStatusName(m.solution.status) << " (" << m.solution.statesExplored << " states)\n";
            ++failed;
        }
    }
    const std::vector<LevelRepeat> repeats = FindRepeats(levels);
    for (const LevelRepeat& r : repeats)
        err << path << ": level " << LevelName(r.repeat) << " repeats level " << LevelName(r.first)
            << " (the same floor, turned, mirrored or moved)\n";
    if (valid < 2) {
        err << path << ": " << valid << " valid level(s); the game needs at least 2\n";
        return 1;
    }
    if (failed > 0) err << path << ": " << failed << " of " << file.entries.size() << " levels failed\n";
    // Repeats are not part of `failed`, yet they alone make the status 1.
    return failed > 0 || !repeats.empty() ? 1 : 0;
}

int SolveCommand(const std::string& path, int index, long maxStates, std::ostream& out, std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    const RollerLevel* level = LevelAt(file, path, index, err);
    if (!level) return 1;
    const LevelSolution solution = SolveLevel(*level, {.maxStates = maxStates});
    // The reason goes to `err`, so `out` carries nothing but the moves of a solved level.
    if (!solution.Solved()) {
        err << path << ": level " << LevelName(index) << ": " << SolveStatusName(solution.status) << "\n";
        return 1;
    }
    out << MovesText(solution.moves) << "\n";
    return 0;
}

int ShowCommand(const std::string& path, int index, bool stops, long maxStates, std::ostream& out,
                std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    const RollerLevel* level = LevelAt(file, path, index, err);
    if (!level) return 1;
    std::vector<std::string> rows = LevelRows(*level);
    auto print = [&] {
        for (const std::string& row : rows) out << row << "\n";
    };
    if (!stops) {
        print();
        return 0;
    }
    const LevelSolution solution = SolveLevel(*level, {.maxStates = maxStates});
    // The plain map is still printed when there is no solution to mark on it, but the status is 1.
    if (!solution.Solved()) {
        print();
        err << path << ": level " << LevelName(index) << ": " << SolveStatusName(solution.status) << "\n";
        return 1;
    }
    // Each stop shows the number of the move that first ends there.
    const int height = level->Size().y;
    GridPos ball = level->StartingPosition();
    for (size_t move = 0; move < solution.moves.size(); ++move) {
        // Replays the solution from the start; each roll begins where the last one ended, so the
        // moves must run in order.
        ball = RollDestination(*level, ball, solution.moves[move]);
        // Rows are listed from the top while y counts from the bottom: with a height of 10, y 9 is
        // row 0 and y 0 is row 9.
        char& cell = rows[static_cast<size_t>(height - 1 - ball.y)][static_cast<size_t>(ball.x)];
        // Only a '.' is overwritten, so a cell keeps the mark of its first stop and other symbols
        // of the map stay.
        if (cell == '.') cell = kStopMarks[move % (sizeof(kStopMarks) - 1)];
    }
    print();
    out << "solution (" << solution.moves.size() << " moves): " << MovesText(solution.moves) << "\n";
    return 0;
}
