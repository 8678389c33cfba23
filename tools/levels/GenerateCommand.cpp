// generate: new levels from a seed, appended to a file or printed.
#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "engine/core/Random.h"
#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelFileWriter.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelNumber.h"
#include "tools/levels/LevelShape.h"

namespace {

// Reads "12x9" as 12 by 9. The text must end right after the second number, so "12x9x" fails, and
// "4x9" fails because a side is below 5. `size` may be changed even when the result is false.
bool ParseSize(const std::string& text, GridPos& size) {
    char x = 0;
    std::istringstream in(text);
    if (!(in >> size.x >> x >> size.y) || x != 'x' || !in.eof()) return false;
    return size.x >= 5 && size.y >= 5 && size.x <= 40 && size.y <= 40;
}

// The levels already in the file, as rows, broken ones too, and the shapes
// of the valid ones; false when the file is unusable.
bool ReadToAppend(const std::string& path, LevelFile& file, std::set<std::string>& shapes,
                  std::ostream& err) {
    if (!std::ifstream(path)) return true;  // a new file
    file = ReadLevelFile(path);
    if (!file.error.empty()) {
        err << path << ": " << file.error << "; nothing written\n";
        return false;
    }
    for (const LevelFileEntry& entry : file.entries) {
        // The whole file is written anew later, so an entry without rows could not be carried
        // over; stopping here keeps it from being lost.
        if (entry.rows.empty()) {
            err << path << ": level " << entry.index << " is not a list of rows; nothing written\n";
            return false;
        }
        // A broken level has no shape to compare, but its rows are still kept.
        if (entry.level) shapes.insert(LevelShapeKey(*entry.level));
    }
    return true;
}

struct Placed {
    std::vector<std::string> rows;
    int score;
};

// The last `count` levels of the file with their scores, to be sorted in
// with the new ones; false when one of them has no score.
bool TakeLast(const LevelFile& file, int count, long maxStates, std::vector<Placed>& taken,
              std::ostream& err) {
    const int total = static_cast<int>(file.entries.size());
    // With 10 levels and a count of 3 this takes indices 7 to 9; a count above 10 is clamped and
    // takes them all.
    for (int i = std::max(total - count, 0); i < total; ++i) {
        const MeasuredLevel m = MeasureEntry(file.entries[static_cast<size_t>(i)], maxStates);
        // Sorting needs a score, so a level that is broken or not solved within `maxStates` ends
        // the command before anything is written.
        if (!m.measures) {
            err << "generate: level " << LevelName(i)
                << " cannot be sorted in: " << (m.level ? SolveStatusName(m.solution.status) : m.error)
                << "; nothing written\n";
            return false;
        }
        taken.push_back({file.entries[static_cast<size_t>(i)].rows, m.measures->Score()});
    }
    return true;
}

// Writes a neighbouring temporary file and then renames it over the target, so a failed write
// leaves the old levels as they were.
bool WriteAtomically(const std::string& path, const std::vector<std::vector<std::string>>& levels,
                     std::ostream& err) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        WriteLevelFile(file, levels);
        // Buffered output may fail only when it reaches the disk, so the flush comes before the
        // result is tested. The enclosing block then closes the file ahead of the rename.
        if (!file.flush()) {
            err << temporary << ": cannot be written\n";
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        err << path << ": cannot be replaced\n";
        return false;
    }
    return true;
}

}  // namespace

// Returns 2 for a bad size, 1 when reading, sorting in, generating or writing to the file fails,
// and 0 otherwise.
int GenerateCommand(const GenerateArgs& args, std::ostream& out, std::ostream& err) {
    GeneratorOptions options;
    if (!ParseSize(args.size, options.size)) {
        err << "generate: --size must be WxH with both sides from 5 to 40, got '" << args.size << "'\n";
        return 2;
    }
    // The pool is never smaller than the count: a count of 5 with a pool of 0 gives 5 candidates,
    // and all are needed.
    const int pool = std::max(args.pool, args.count);
    // Leaves out a border one cell wide. For 12x9 this is 10 * 7 = 70, giving 70 / 6 = 11 carving
    // moves by default; for 5x5 it is 9, where 9 / 6 = 1 is raised to 2.
    const int interior = (options.size.x - 2) * (options.size.y - 2);
    options.carveMoves = args.moves > 0 ? args.moves : std::max(2, interior / 6);
    options.attempts = args.attempts;
    // The argument can lower the generator's own limit but not raise it.
    options.maxStates = std::min(options.maxStates, args.maxStates);

    LevelFile file;
    std::set<std::string> shapes;
    if (!args.append.empty() && !ReadToAppend(args.append, file, shapes, err)) return 1;
    std::vector<Placed> batch;
    if (!TakeLast(file, args.sortWithLast, args.maxStates, batch, err)) return 1;
    std::vector<std::vector<std::string>> levels;
    // Keeps the levels ahead of the taken ones in their old order: with 10 in the file and 3
    // taken, indices 0 to 6.
    for (size_t i = 0; i + batch.size() < file.entries.size(); ++i) levels.push_back(file.entries[i].rows);

    // The levels already in the file also shape the result, since candidates that match them are
    // skipped: one seed can give different levels for different files.
    engine::Random::InitState(args.seed);
    std::vector<GeneratedLevel> made;
    // Bounded so that a size with few distinct levels cannot loop forever; a pool of 5 allows 100
    // tries.
    for (int tries = 0; static_cast<int>(made.size()) < pool && tries < pool * 20; ++tries) {
        std::optional<GeneratedLevel> level = GenerateLevel(options);
        // The insert both tests and records the shape, so a candidate is dropped if it matches a
        // level of the file or one made earlier in this run.
        if (!level || !shapes.insert(LevelShapeKey(level->level)).second) continue;
        made.push_back(std::move(*level));
    }
    if (static_cast<int>(made.size()) < pool) {
        err << "generate: made " << made.size() << " of " << pool << " levels of size " << args.size
            << " with " << options.carveMoves << " carving moves; try fewer moves or a larger size\n";
        return 1;
    }
    // Easiest first, then an even rise to the hardest of the pool.
    std::stable_sort(made.begin(), made.end(), [](const GeneratedLevel& a, const GeneratedLevel& b) {
        return a.measures.Score() < b.measures.Score();
    });
    // The picks are indices into the sorted pool, so this must come after the sort.
    for (size_t pick : SpreadPicks(made.size(), static_cast<size_t>(args.count))) {
        const GeneratedLevel& g = made[pick];
        batch.push_back({LevelRows(g.level), g.measures.Score()});
        const LevelMeasures& m = g.measures;
        // The report goes to `err` because `out` may be carrying the level file itself.
        err << "generated " << args.size << ": score " << m.Score() << ", " << m.floorCells
            << " floor cells, " << m.moves << " moves, " << m.stops << " stops, " << m.deadEnds
            << " dead ends, " << m.oneWay << " one-way rolls, " << m.states << " states\n";
    }
    // The levels taken from the file entered the batch first, and the stable sort keeps them ahead
    // of new ones with an equal score.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Placed& a, const Placed& b) { return a.score < b.score; });
    for (Placed& p : batch) levels.push_back(std::move(p.rows));
    if (args.append.empty()) {
        WriteLevelFile(out, levels);
        return 0;
    }
    return WriteAtomically(args.append, levels, err) ? 0 : 1;
}
