#pragma once
// The text form of levels: rows as they appear on screen, '#' wall, '.'
// floor, 'S' the starting floor cell. The top line is the highest row.
// A level file is JSON: {"levels": [{"rows": ["#####", "#S..#", ...]}, ...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/RollerLevel.h"
#include "game/level/RollerLevelDatabase.h"

// The most columns and rows a level may have: every cell stays large enough
// to see on a phone screen.
inline constexpr int MAX_LEVEL_SIDE = 200;

struct LevelFileEntry {
    int index = 0;  // position in the file
    std::vector<std::string> rows;  // as written; empty unless "rows" is a list of text lines
    std::optional<RollerLevel> level;
    std::string error;  // why the level was left out
};

struct LevelFile {
    std::string error;  // the file itself could not be read; no entries then
    std::vector<LevelFileEntry> entries;
    // Fields the file has that no reader knows (a misspelt "rows", say), one
    // line each; past MAX_UNKNOWN_FIELD_LINES only their number is told.
    std::vector<std::string> unknownFields;
};

inline constexpr size_t MAX_UNKNOWN_FIELD_LINES = 10;

// A level from its rows, or nullopt with `error` saying what is wrong.
std::optional<RollerLevel> ParseLevelRows(const std::vector<std::string>& rows, std::string& error);
// The rows of a level, top line first.
std::vector<std::string> LevelRows(const RollerLevel& level);

LevelFile ParseLevelFile(std::string_view text);
LevelFile ReadLevelFile(const std::string& path);

// The valid levels of a file, in file order. Every broken level is logged as
// an error with the file name and its index, and left out; unknown fields
// are warnings.
RollerLevelDatabase LoadLevelDatabase(const std::string& path);
