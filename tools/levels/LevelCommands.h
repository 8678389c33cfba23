#pragma once
// The level tool's commands, one function each; LevelTool.cpp reads the
// command line and calls them. Each returns the exit status.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/level/LevelFile.h"
#include "game/level/LevelSolver.h"
#include "tools/levels/LevelMeasures.h"

// A level of a file with its shortest solution and measures, or why not.
struct MeasuredLevel {
    int index = 0;
    const RollerLevel* level = nullptr;  // none when the entry is broken
    std::string error;                   // the entry's error, when broken
    LevelSolution solution;
    std::optional<LevelMeasures> measures;  // when solved
};

// One entry solved within `maxStates`, and every entry of a file.
MeasuredLevel MeasureEntry(const LevelFileEntry& entry, long maxStates);
std::vector<MeasuredLevel> MeasureFile(const LevelFile& file, long maxStates);

// The level at a file index, or an error line and nullptr.
const RollerLevel* LevelAt(const LevelFile& file, const std::string& path, int index, std::ostream& err);

int CheckCommand(const std::string& path, long maxStates, std::ostream& out, std::ostream& err);
int SolveCommand(const std::string& path, int index, long maxStates, std::ostream& out, std::ostream& err);
int ShowCommand(const std::string& path, int index, bool stops, long maxStates, std::ostream& out,
                std::ostream& err);

int StatsCommand(const std::string& path, bool json, long maxStates, std::ostream& out, std::ostream& err);
int CurveCommand(const std::string& path, const std::string& png, long maxStates, std::ostream& out,
                 std::ostream& err);
// `from` and `to` are file indices, both included; none: the first level and
// the 49 after it.
int SheetCommand(const std::string& path, const std::string& png, std::optional<int> from,
                 std::optional<int> to, long maxStates, std::ostream& out, std::ostream& err);

struct GenerateArgs {
    uint64_t seed = 1;
    std::string size;
    int count = 1;
    int pool = 0;  // candidates the count is picked from; 0: as many as count
    int moves = 0;
    int attempts = 30;
    std::string append;
    int sortWithLast = 0;  // levels at the end of the file the new ones are sorted in with
    long maxStates = SolverOptions{}.maxStates;
};
int GenerateCommand(const GenerateArgs& args, std::ostream& out, std::ostream& err);
