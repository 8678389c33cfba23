#include "tools/levels/LevelTool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "engine/core/Random.h"
#include "game/LevelFile.h"
#include "game/LevelSolver.h"
#include "tools/levels/LevelFileWriter.h"
#include "tools/levels/LevelGenerator.h"

namespace {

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

// The level at a file index, or an error line and nullptr.
const RollerLevel* LevelAt(const LevelFile& file, const std::string& path, int index, std::ostream& err) {
    if (!file.error.empty()) {
        err << path << ": " << file.error << "\n";
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(file.entries.size())) {
        err << path << ": no level " << index << " (the file has " << file.entries.size() << ")\n";
        return nullptr;
    }
    const LevelFileEntry& entry = file.entries[static_cast<size_t>(index)];
    if (!entry.level) err << path << ": level " << index << ": " << entry.error << "\n";
    return entry.level ? &*entry.level : nullptr;
}

int Check(const std::string& path, long maxStates, std::ostream& out, std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    if (!file.error.empty()) {
        err << path << ": " << file.error << "\n";
        return 1;
    }
    int failed = 0;
    int valid = 0;
    for (const LevelFileEntry& entry : file.entries) {
        out << "level " << entry.index << ": ";
        if (!entry.level) {
            out << "invalid: " << entry.error << "\n";
            ++failed;
            continue;
        }
        ++valid;
        const RollerLevel& level = *entry.level;
        const LevelSolution solution = SolveLevel(level, {.maxStates = maxStates});
        out << SizeText(level.Size()) << ", " << level.FloorCellCount() << " floor cells, ";
        if (solution.Solved()) {
            out << solution.moves.size() << " moves (" << solution.statesExplored << " states)\n";
        } else {
            out << SolveStatusName(solution.status) << " (" << solution.statesExplored << " states)\n";
            ++failed;
        }
    }
    if (valid < 2) {
        err << path << ": " << valid << " valid level(s); the game needs at least 2\n";
        return 1;
    }
    if (failed > 0) {
        err << path << ": " << failed << " of " << file.entries.size() << " levels failed\n";
        return 1;
    }
    return 0;
}

int Solve(const std::string& path, int index, long maxStates, std::ostream& out, std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    const RollerLevel* level = LevelAt(file, path, index, err);
    if (!level) return 1;
    const LevelSolution solution = SolveLevel(*level, {.maxStates = maxStates});
    if (!solution.Solved()) {
        err << path << ": level " << index << ": " << SolveStatusName(solution.status) << "\n";
        return 1;
    }
    out << MovesText(solution.moves) << "\n";
    return 0;
}

int Show(const std::string& path, int index, bool stops, long maxStates, std::ostream& out,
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
    if (!solution.Solved()) {
        print();
        err << path << ": level " << index << ": " << SolveStatusName(solution.status) << "\n";
        return 1;
    }
    // Each stop shows the number of the move that first ends there.
    const int height = level->Size().y;
    GridPos ball = level->StartingPosition();
    for (size_t move = 0; move < solution.moves.size(); ++move) {
        ball = RollDestination(*level, ball, solution.moves[move]);
        char& cell = rows[static_cast<size_t>(height - 1 - ball.y)][static_cast<size_t>(ball.x)];
        if (cell == '.') cell = kStopMarks[move % (sizeof(kStopMarks) - 1)];
    }
    print();
    out << "solution (" << solution.moves.size() << " moves): " << MovesText(solution.moves) << "\n";
    return 0;
}

struct GenerateArgs {
    uint64_t seed = 1;
    std::string size;
    int count = 1;
    int moves = 0;
    int attempts = 30;
    std::string append;
};

bool ParseSize(const std::string& text, GridPos& size) {
    char x = 0;
    std::istringstream in(text);
    if (!(in >> size.x >> x >> size.y) || x != 'x' || !in.eof()) return false;
    return size.x >= 5 && size.y >= 5 && size.x <= 40 && size.y <= 40;
}

// The levels already in the file, as rows, broken ones too; false when the
// file is unusable.
bool ReadRowsToAppend(const std::string& path, std::vector<std::vector<std::string>>& levels,
                      std::ostream& err) {
    if (!std::ifstream(path)) return true;  // a new file
    LevelFile file = ReadLevelFile(path);
    if (!file.error.empty()) {
        err << path << ": " << file.error << "; nothing written\n";
        return false;
    }
    for (LevelFileEntry& entry : file.entries) {
        if (entry.rows.empty()) {
            err << path << ": level " << entry.index << " is not a list of rows; nothing written\n";
            return false;
        }
        levels.push_back(std::move(entry.rows));
    }
    return true;
}

int Generate(const GenerateArgs& args, std::ostream& out, std::ostream& err) {
    GeneratorOptions options;
    if (!ParseSize(args.size, options.size)) {
        err << "generate: --size must be WxH with both sides from 5 to 40, got '" << args.size << "'\n";
        return 2;
    }
    const int interior = (options.size.x - 2) * (options.size.y - 2);
    options.carveMoves = args.moves > 0 ? args.moves : std::max(2, interior / 6);
    options.attempts = args.attempts;

    std::vector<std::vector<std::string>> existing;
    if (!args.append.empty() && !ReadRowsToAppend(args.append, existing, err)) return 1;
    std::set<std::vector<std::string>> seen(existing.begin(), existing.end());

    engine::Random::InitState(args.seed);
    std::vector<GeneratedLevel> made;
    for (int tries = 0; static_cast<int>(made.size()) < args.count && tries < args.count * 20; ++tries) {
        std::optional<GeneratedLevel> level = GenerateLevel(options);
        if (!level || !seen.insert(LevelRows(level->level)).second) continue;
        made.push_back(std::move(*level));
    }
    if (static_cast<int>(made.size()) < args.count) {
        err << "generate: made " << made.size() << " of " << args.count << " levels of size " << args.size
            << " with " << options.carveMoves << " carving moves; try fewer moves or a larger size\n";
        return 1;
    }
    // Easier levels first within one batch.
    std::stable_sort(made.begin(), made.end(), [](const GeneratedLevel& a, const GeneratedLevel& b) {
        return a.traits.Score() < b.traits.Score();
    });
    std::vector<std::vector<std::string>> levels = existing;
    for (const GeneratedLevel& g : made) {
        levels.push_back(LevelRows(g.level));
        const LevelTraits& t = g.traits;
        err << "generated " << args.size << ": " << t.floorCells << " floor cells, " << t.solutionMoves
            << " moves, " << t.deadEnds << " dead ends, " << t.oneWay << " one-way rolls, " << t.crossings
            << " cells crossed twice\n";
    }
    if (args.append.empty()) {
        WriteLevelFile(out, levels);
        return 0;
    }
    const std::string temporary = args.append + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        WriteLevelFile(file, levels);
        if (!file.flush()) {
            err << temporary << ": cannot be written\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), args.append.c_str()) != 0) {
        err << args.append << ": cannot be replaced\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App cli{"roller-levels: check, solve, show and generate levels"};
    cli.require_subcommand(1);
    long maxStates = SolverOptions{}.maxStates;
    cli.add_option("--max-states", maxStates, "Search budget of the solver, in states")
        ->check(CLI::PositiveNumber);

    std::string file;
    int index = 0;
    bool stops = false;
    auto* check = cli.add_subcommand("check", "Every level valid and solvable; one line per level");
    check->add_option("FILE", file, "Level file")->required();
    auto* solve = cli.add_subcommand("solve", "Print a shortest move list for a level");
    solve->add_option("FILE", file, "Level file")->required();
    solve->add_option("INDEX", index, "Level index in the file, from 0")->required();
    auto* show = cli.add_subcommand("show", "Print a level as text");
    show->add_option("FILE", file, "Level file")->required();
    show->add_option("INDEX", index, "Level index in the file, from 0")->required();
    show->add_flag("--stops", stops, "Mark where each move of the solution first stops");

    GenerateArgs gen;
    auto* generate = cli.add_subcommand("generate", "Make solvable levels in the level file format");
    generate->add_option("--seed", gen.seed, "Seed of the random source")->required();
    generate->add_option("--size", gen.size, "Board size WxH, wall ring included")->required();
    generate->add_option("--count", gen.count, "Number of levels")->check(CLI::Range(1, 1000));
    generate->add_option("--moves", gen.moves, "Rolls the carving ball makes (default from the size)")
        ->check(CLI::Range(1, 200));
    generate->add_option("--attempts", gen.attempts, "Candidates per level; the most demanding is kept")
        ->check(CLI::Range(1, 1000));
    generate->add_option("--append", gen.append, "Append to this level file instead of printing");

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e, out, err);
    }
    if (*check) return Check(file, maxStates, out, err);
    if (*solve) return Solve(file, index, maxStates, out, err);
    if (*show) return Show(file, index, stops, maxStates, out, err);
    return Generate(gen, out, err);
}
