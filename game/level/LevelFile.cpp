#include "game/level/LevelFile.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/content/ContentFile.h"
#include "framework/content/JsonScan.h"
#include "game/level/LevelRoll.h"

namespace {

constexpr char kWall = '#';
constexpr char kFloor = '.';
constexpr char kStart = 'S';

std::string Where(int line, int column) {
    return "line " + std::to_string(line) + " column " + std::to_string(column);
}

// Every floor cell must lie on some roll from a cell the ball can reach.
// Walks the stops breadth first over a flat copy of the grid with a wall
// border, so a roll is an index stepping until it meets a wall. A roll that
// enters a cell an earlier roll the same way passed through ends where that
// one did, so it stops there: each cell is walked at most once a direction,
// and every level of the file is checked at start-up.
std::string CheckReachable(const RollerLevel& level) {
    const GridPos size = level.Size();
    const size_t stride = static_cast<size_t>(size.x) + 2;
    const size_t cells = stride * (static_cast<size_t>(size.y) + 2);
    constexpr uint8_t kWallCell = 0, kFloorCell = 1, kCovered = 2, kStop = 4, kPassed = 8;  // kPassed << direction
    std::vector<uint8_t> grid(cells, kWallCell);
    auto at = [&](GridPos p) { return (static_cast<size_t>(p.y) + 1) * stride + static_cast<size_t>(p.x) + 1; };
    for (int y = 0; y < size.y; ++y) {
        const auto& row = level.levelField[static_cast<size_t>(y)].row;
        uint8_t* out = &grid[at({0, y})];
        for (int x = 0; x < size.x; ++x) out[x] = row[static_cast<size_t>(x)] == RollerLevelCell::Empty ? kFloorCell : kWallCell;
    }
    // Up, down, left, right as index steps.
    const size_t steps[] = {stride, 0 - stride, 0 - size_t{1}, 1};
    std::vector<size_t> stops{at(level.StartingPosition())};
    grid[stops[0]] |= kCovered | kStop;
    for (size_t s = 0; s < stops.size(); ++s)
        for (int d = 0; d < 4; ++d) {
            const size_t step = steps[d];
            const auto passed = static_cast<uint8_t>(kPassed << d);
            size_t cell = stops[s];
            bool known = false;  // the rest of this roll, and its stop, were walked before
            while (grid[cell + step] != kWallCell) {
                cell += step;
                if (grid[cell] & passed) {
                    known = true;
                    break;
                }
                grid[cell] |= kCovered | passed;
            }
            if (!known && !(grid[cell] & kStop)) {
                grid[cell] |= kStop;
                stops.push_back(cell);
            }
        }

    int missed = 0;
    GridPos first;
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x)
            if ((grid[at({x, y})] & (kFloorCell | kCovered)) == kFloorCell)
                if (missed++ == 0) first = {x, y};
    if (missed == 0) return {};
    return std::to_string(missed) + " floor cell(s) no roll can reach, the first at " +
           Where(size.y - first.y, first.x + 1);
}

// Reads {"levels": [{"rows": [...]}, ...]} as the parser walks the text,
// without building the document: the level file is read at every start.
// As in the document, a key given twice counts by its last value.
class LevelFileReader {
public:
    using json = nlohmann::json;

    // The file's entries, or none with `error` when the top is not an
    // object with a "levels" array.
    std::vector<LevelFileEntry> Take(std::string& error) {
        if (!levelsIsArray_) {
            error = "expected an object with a \"levels\" array";
            return {};
        }
        return std::move(entries_);
    }

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(json::number_integer_t) { return Scalar(); }
    bool number_unsigned(json::number_unsigned_t) { return Scalar(); }
    bool number_float(json::number_float_t, const json::string_t&) { return Scalar(); }
    bool binary(json::binary_t&) { return Scalar(); }
    bool string(json::string_t& text) {
        if (depth_ != kRowDepth || !inRows_) return Scalar();
        ++rowCount_;
        rows_.push_back(std::move(text));
        return true;
    }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& name) {
        if (depth_ == kTopDepth && topIsObject_ && name != "levels")
            Unknown("\"" + name + "\" at the top");
        else if (depth_ == kItemDepth && levelsOpen_ && itemIsObject_ && name != "rows")
            Unknown("\"" + name + "\" in level " + std::to_string(entries_.size()));
        key_ = std::move(name);
        return true;
    }
    std::vector<std::string> TakeUnknown() {
        if (unknownCount_ > unknown_.size())
            unknown_.push_back("and " + std::to_string(unknownCount_ - unknown_.size()) + " more unknown fields");
        return std::move(unknown_);
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;  // as the document's parser does: the same message
    }

private:
    enum class Kind { Scalar, Object, Array };
    // Inside the top object the depth is 1, inside "levels" 2, inside an
    // item 3, inside its "rows" 4.
    static constexpr int kTopDepth = 1, kLevelDepth = 2, kItemDepth = 3, kRowDepth = 4;

    // A value starts at the current depth. Keys are only read where the
    // container is an object, so the last key is this value's own.
    void Begin(Kind kind) {
        if (depth_ == kTopDepth && topIsObject_ && key_ == "levels") {
            levelsIsArray_ = kind == Kind::Array;
            if (levelsIsArray_) entries_.clear();  // a second "levels" replaces the first
        }
        if (depth_ == kLevelDepth && levelsOpen_) {
            StartItem(kind == Kind::Object);
            if (kind == Kind::Scalar) EndItem();
        }
        if (depth_ == kItemDepth && itemIsObject_ && key_ == "rows") RowsAre(kind == Kind::Array);
        if (depth_ == kRowDepth && inRows_) ++rowCount_;  // not a text line
    }
    bool Scalar() {
        Begin(Kind::Scalar);
        return true;
    }
    bool Open(Kind kind) {
        if (depth_ == 0) topIsObject_ = kind == Kind::Object;
        Begin(kind);
        if (depth_ == kTopDepth && levelsIsArray_ && topIsObject_ && key_ == "levels") levelsOpen_ = true;
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        if (depth_ == kTopDepth) levelsOpen_ = false;
        if (depth_ == kItemDepth) inRows_ = false;
        if (depth_ == kLevelDepth && levelsOpen_) EndItem();
        return true;
    }
    void Unknown(std::string what) {
        if (++unknownCount_ <= MAX_UNKNOWN_FIELD_LINES) unknown_.push_back("unknown field " + what + "; ignored");
    }
    void RowsAre(bool array) {
        hasRows_ = true;
        rowsAreArray_ = inRows_ = array;
        rows_.clear();
        rowCount_ = 0;
    }
    void StartItem(bool object) {
        itemIsObject_ = object;
        hasRows_ = rowsAreArray_ = inRows_ = false;
        rows_.clear();
        rowCount_ = 0;
    }
    void EndItem() {
        LevelFileEntry entry;
        entry.index = static_cast<int>(entries_.size());
        if (!itemIsObject_ || !hasRows_ || !rowsAreArray_ || rows_.size() != rowCount_) {
            entry.error = "\"rows\" must be an array of text lines";
        } else {
            entry.level = ParseLevelRows(rows_, entry.error);
            entry.rows = std::move(rows_);
        }
        entries_.push_back(std::move(entry));
        itemIsObject_ = false;
    }

    int depth_ = 0;
    std::string key_;
    bool topIsObject_ = false;
    bool levelsIsArray_ = false;
    bool levelsOpen_ = false;  // inside the "levels" array
    bool itemIsObject_ = false;
    bool hasRows_ = false, rowsAreArray_ = false, inRows_ = false;
    std::vector<std::string> rows_;
    size_t rowCount_ = 0;  // elements of "rows", text lines or not
    std::vector<LevelFileEntry> entries_;
    std::vector<std::string> unknown_;
    size_t unknownCount_ = 0;
};

}  // namespace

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
        row.resize(width, RollerLevelCell::Empty);
        for (size_t x = 0; x < width; ++x) {
            const char c = text[x];
            if (c == kWall) {
                row[x] = RollerLevelCell::Wall;
                continue;
            }
            if (c == kStart) {
                ++starts;
                level.startingPosition = {static_cast<int>(x), y};
            } else if (c != kFloor) {
                error = Where(static_cast<int>(line) + 1, static_cast<int>(x) + 1) + ": unknown character '" +
                        std::string(1, c) + "' (use '#' wall, '.' floor, 'S' start)";
                return std::nullopt;
            }
            ++floorCells;
        }
    }
    if (starts != 1) {
        error = starts == 0 ? "no starting cell 'S'"
                            : std::to_string(starts) + " starting cells 'S', one expected";
        return std::nullopt;
    }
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
    LevelFile file;
    try {
        LevelFileReader reader;
        if (!Zandrel::ScanJson(text, reader)) {
            reader = LevelFileReader{};
            nlohmann::json::sax_parse(text, &reader);
        }
        file.entries = reader.Take(file.error);
        file.unknownFields = reader.TakeUnknown();
    } catch (const nlohmann::json::exception& e) {
        // Any failure of the JSON library, a number out of range included.
        file = LevelFile{};
        file.error = std::string("not valid JSON: ") + e.what();
    }
    return file;
}

LevelFile ReadLevelFile(const std::string& path) {
    LevelFile file;
    const std::optional<std::string> text = Zandrel::ReadContentFile(path, file.error);
    if (!text) return file;
    return ParseLevelFile(*text);
}

RollerLevelDatabase LoadLevelDatabase(const std::string& path) {
    LevelFile file = ReadLevelFile(path);
    if (!file.error.empty()) engine::Log::Error("[Levels]: " + path + ": " + file.error);
    for (const std::string& unknown : file.unknownFields) engine::Log::Warning("[Levels]: " + path + ": " + unknown);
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
