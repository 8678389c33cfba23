/*
 * Turns JSON level files into checked levels, and writes levels back as text rows.
 * LoadLevelDatabase reads through ReadLevelFile, ParseLevelFile splits the text into entries, and
 * ParseLevelRows validates one level's rows, ending with CheckReachable. A problem with the whole
 * file sets LevelFile::error, while a problem in one level stays in its entry, so the others still
 * load. Text runs from the top line down while y grows upwards, so reading and writing both flip
 * the rows.
 */
#include "game/LevelFile.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "game/LevelRoll.h"

namespace {

constexpr char kWall = '#';
constexpr char kFloor = '.';
constexpr char kStart = 'S';

std::string Where(int line, int column) {
    return "line " + std::to_string(line) + " column " + std::to_string(column);
}

// Every floor cell must lie on some roll from a cell the ball can reach.
// Walks the stops breadth first with flat arrays: every level of the file
// is checked at start-up.
std::string CheckReachable(const RollerLevel& level) {
    const GridPos size = level.Size();
    const size_t cells = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    // covered marks cells a roll touches, stop marks cells where the ball can rest and turn. A
    // cell merely passed over is covered without starting new rolls.
    std::vector<uint8_t> covered(cells, 0), stop(cells, 0);
    auto at = [&](GridPos p) { return static_cast<size_t>(p.y) * static_cast<size_t>(size.x) + static_cast<size_t>(p.x); };
    std::vector<GridPos> stops{level.StartingPosition()};
    covered[at(stops[0])] = stop[at(stops[0])] = 1;
    // Indexed rather than iterated, because stops grows inside the loop and may reallocate. Each
    // cell enters it at most once, so the walk ends.
    for (size_t s = 0; s < stops.size(); ++s)
        for (RollDirection d : kRollDirections) {
            const GridPos end = RollAlong(level, stops[s], DirectionOffset(d), [&](GridPos p) { covered[at(p)] = 1; });
            if (!stop[at(end)]) {
                stop[at(end)] = 1;
                stops.push_back(end);
            }
        }

    int missed = 0;
    GridPos first;
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x)
            if (level.IsFloor({x, y}) && !covered[static_cast<size_t>(y) * size.x + x])
                if (missed++ == 0) first = {x, y};
    if (missed == 0) return {};
    return std::to_string(missed) + " floor cell(s) no roll can reach, the first at " +
           Where(size.y - first.y, first.x + 1);
}

}  // namespace

// Stops at the first problem, leaving its text in error and returning nothing. On success error
// ends up empty, because the result of CheckReachable is assigned to it.
std::optional<RollerLevel> ParseLevelRows(const std::vector<std::string>& rows, std::string& error) {
    if (rows.empty()) {
        error = "no rows";
        return std::nullopt;
    }
    const size_t width = rows.front().size();
    if (width == 0) {
        error = "line 1 is empty";
        return std::nullopt;
    }
    // Checked before anything is built, so a huge level costs nothing.
    if (width > static_cast<size_t>(MAX_LEVEL_SIDE) || rows.size() > static_cast<size_t>(MAX_LEVEL_SIDE)) {
        error = std::to_string(width) + " x " + std::to_string(rows.size()) + " cells is too large; at most " +
                std::to_string(MAX_LEVEL_SIDE) + " x " + std::to_string(MAX_LEVEL_SIDE) + " fit a phone screen";
        return std::nullopt;
    }
    RollerLevel level;
    level.size = {static_cast<int>(width), static_cast<int>(rows.size())};
    level.levelField.resize(rows.size());
    int starts = 0;
    int floorCells = 0;
    for (size_t line = 0; line < rows.size(); ++line) {
        const std::string& text = rows[line];
        if (text.size() != width) {
            error = "line " + std::to_string(line + 1) + " has " + std::to_string(text.size()) + " cells, " +
                    std::to_string(width) + " expected (every line as long as the first)";
            return std::nullopt;
        }
        const int y = level.size.y - 1 - static_cast<int>(line);
        auto& row = level.levelField[static_cast<size_t>(y)].row;
        row.reserve(width);
        for (size_t x = 0; x < width; ++x) {
            const char c = text[x];
            if (c != kWall && c != kFloor && c != kStart) {
                error = Where(static_cast<int>(line) + 1, static_cast<int>(x) + 1) + ": unknown character '" +
                        std::string(1, c) + "' (use '#' wall, '.' floor, 'S' start)";
                return std::nullopt;
            }
            if (c == kStart) {
                ++starts;
                level.startingPosition = {static_cast<int>(x), y};
            }
            if (c != kWall) ++floorCells;
            row.push_back(c == kWall ? RollerLevelCell::Wall : RollerLevelCell::Empty);
        }
    }
    if (starts != 1) {
        error = starts == 0 ? "no starting cell 'S'"
                            : std::to_string(starts) + " starting cells 'S', one expected";
        return std::nullopt;
    }
    // The start counts as floor here, so a level needs 'S' and at least two '.' cells.
    if (floorCells < 3) {
        error = std::to_string(floorCells) + " floor cell(s), at least 3 needed";
        return std::nullopt;
    }
    error = CheckReachable(level);
    if (!error.empty()) return std::nullopt;
    return level;
}

std::vector<std::string> LevelRows(const RollerLevel& level) {
    std::vector<std::string> rows;
    for (int y = level.Size().y - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < level.Size().x; ++x) {
            // Tested before the floor, since the field holds the start as an Empty cell and would
            // write it as '.'.
            if (GridPos{x, y} == level.StartingPosition())
                line += kStart;
            else
                line += level.IsFloor({x, y}) ? kFloor : kWall;
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

LevelFile ParseLevelFile(std::string_view text) {
    using nlohmann::json;
    LevelFile file;
    try {
        const json doc = json::parse(text);
        if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
            file.error = "expected an object with a \"levels\" array";
            return file;
        }
        int index = 0;
        for (const json& item : doc["levels"]) {
            LevelFileEntry entry;
            entry.index = index++;
            // contains comes first because operator[] on a const json object must not be given a
            // missing key.
            const json* rows = item.is_object() && item.contains("rows") ? &item["rows"] : nullptr;
            std::vector<std::string> lines;
            if (rows && rows->is_array())
                for (const json& r : *rows)
                    if (r.is_string()) lines.push_back(r.get<std::string>());
            // Items that are not text were skipped above, so a shorter list betrays them: ["S..",
            // 7] gives 1 line against a size of 2.
            if (!rows || !rows->is_array() || lines.size() != rows->size()) {
                entry.error = "\"rows\" must be an array of text lines";
            } else {
                // lines is moved only after parsing, which still reads it. The rows are kept even
                // when the level is rejected.
                entry.level = ParseLevelRows(lines, entry.error);
                entry.rows = std::move(lines);
            }
            file.entries.push_back(std::move(entry));
        }
    } catch (const json::exception& e) {
        // Any failure of the JSON library, a number out of range included.
        file = LevelFile{};
        file.error = std::string("not valid JSON: ") + e.what();
    }
    return file;
}

// A file that cannot be opened gives an error and no entries. An empty one opens, then fails in
// ParseLevelFile as invalid JSON.
LevelFile ReadLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LevelFile file;
        file.error = "cannot be opened";
        return file;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevelFile(text.str());
}

// A broken file gives an empty database, and a broken level is logged and skipped. Later levels
// then move up: if entry 1 of 0 to 2 is rejected, entry 2 lands at position 1, while the log
// counts positions in the file.
RollerLevelDatabase LoadLevelDatabase(const std::string& path) {
    LevelFile file = ReadLevelFile(path);
    if (!file.error.empty()) engine::Log::Error("[Levels]: " + path + ": " + file.error);
    RollerLevelDatabase database;
    database.levels.reserve(file.entries.size());
    for (LevelFileEntry& entry : file.entries) {
        if (entry.level)
            database.levels.push_back(std::move(*entry.level));
        else
            engine::Log::Error("[Levels]: " + path + ": level " + std::to_string(entry.index) + ": " +
                               entry.error + "; left out");
    }
    return database;
}
