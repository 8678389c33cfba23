// stats, curve and sheet: what an author reviews a level file by.
#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelNumber.h"
#include "tools/levels/LevelPictures.h"

namespace {

// The file's levels measured, or an error line and nullopt.
std::optional<std::vector<MeasuredLevel>> Measure(const LevelFile& file, const std::string& path,
                                                  long maxStates, std::ostream& err) {
    // Only an error of the file as a whole stops here; a single bad level stays in the list and is
    // reported later.
    if (!file.error.empty()) {
        err << path << ": " << file.error << "\n";
        return std::nullopt;
    }
    return MeasureFile(file, maxStates);
}

// Meant for levels without measures: one that could be read gives the solver's status, otherwise
// the reading error is the reason.
std::string Problem(const MeasuredLevel& m) {
    return m.level ? SolveStatusName(m.solution.status) : "invalid: " + m.error;
}

// Failed levels are named on `err` one by one, or only counted when the
// output already names them; returns how many there were.
int ReportFailures(const std::vector<MeasuredLevel>& levels, const std::string& path, bool named,
                   std::ostream& err) {
    int failed = 0;
    for (const MeasuredLevel& m : levels) {
        // Missing measures are the one sign of failure, whether the level was invalid or the
        // solver gave up on it.
        if (m.measures) continue;
        if (!named) err << path << ": level " << LevelName(m.index) << ": " << Problem(m) << "\n";
        ++failed;
    }
    if (named && failed > 0) err << path << ": " << failed << " of " << levels.size() << " levels failed\n";
    return failed;
}

nlohmann::json StatsJson(const MeasuredLevel& m) {
    // Both numberings are written: the first level has "level" 1 and "index" 0.
    nlohmann::json line = {{"level", m.index + 1}, {"index", m.index}};
    // Two plain numbers in braces become a JSON array; pairs that start with a string, as below,
    // become object members.
    if (m.level) line["size"] = {m.level->Size().x, m.level->Size().y};
    // A failed level carries "error" in place of the measures, but keeps its size if it could be
    // read.
    if (!m.measures) {
        line["error"] = Problem(m);
        return line;
    }
    const LevelMeasures& s = *m.measures;
    line.update({{"floor", s.floorCells},
                 {"moves", s.moves},
                 {"stops", s.stops},
                 {"dead_ends", s.deadEnds},
                 {"one_way", s.oneWay},
                 {"crossings", s.crossings},
                 {"states", s.states},
                 {"score", s.Score()}});
    return line;
}

bool Save(const Picture& picture, const std::string& png, std::ostream& err) {
    if (picture.WritePng(png)) return true;
    err << png << ": cannot be written\n";
    return false;
}

// A missing font is no failure: the picture is still drawn and the exit status does not change.
// The message names the default path, so it fits only fonts built without a path of their own.
void WarnWithoutFont(const PictureFont& font, std::ostream& err) {
    if (!font.Ready()) err << PictureFont::DEFAULT_FONT << ": cannot be read; the picture has no text\n";
}

}  // namespace

int StatsCommand(const std::string& path, bool json, long maxStates, std::ostream& out, std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    const auto levels = Measure(file, path, maxStates, err);
    if (!levels) return 1;
    if (json) {
        // Made an array from the start, so that a file without levels prints [] and not null.
        nlohmann::json all = nlohmann::json::array();
        for (const MeasuredLevel& m : *levels) all.push_back(StatsJson(m));
        out << all.dump() << "\n";
    } else {
        out << "level index  size   floor moves stops dead-ends one-way crossings  states score\n";
        for (const MeasuredLevel& m : *levels) {
            const std::string size =
                m.level ? std::to_string(m.level->Size().x) + "x" + std::to_string(m.level->Size().y) : "-";
            // setw holds for one item only, but left stays in force, so right must be set again
            // for the number columns.
            out << std::setw(5) << ("#" + std::to_string(m.index + 1)) << std::setw(6) << m.index << "  "
                << std::left << std::setw(6) << size << std::right;
            if (!m.measures) {
                out << " " << Problem(m) << "\n";
                continue;
            }
            const LevelMeasures& s = *m.measures;
            out << std::setw(6) << s.floorCells << std::setw(6) << s.moves << std::setw(6) << s.stops
                << std::setw(10) << s.deadEnds << std::setw(8) << s.oneWay << std::setw(10) << s.crossings
                << std::setw(8) << s.states << std::setw(6) << s.Score() << "\n";
        }
    }
    // The table and the JSON already show each failed level with its reason, so only the count
    // goes to `err`.
    return ReportFailures(*levels, path, true, err) > 0 ? 1 : 0;
}

int CurveCommand(const std::string& path, const std::string& png, long maxStates, std::ostream& out,
                 std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    const auto levels = Measure(file, path, maxStates, err);
    if (!levels) return 1;
    std::vector<CurvePoint> points;
    int low = 0, high = 0;
    for (const MeasuredLevel& m : *levels) {
        CurvePoint p;
        if (m.level) p.size = m.level->Size();
        if (m.measures) {
            p.score = m.measures->Score();
            low = points.empty() ? *p.score : std::min(low, *p.score);
            high = std::max(high, *p.score);
        }
        // Failed levels get a point too, without a score, so a point's position still matches its
        // level's place in the list.
        points.push_back(p);
    }
    const PictureFont font;
    WarnWithoutFont(font, err);
    const std::string title = path + ": " + std::to_string(points.size()) + " levels, score and board size";
    // Saved before failures are reported, so the picture exists even when the status is 1 because
    // of failed levels.
    if (!Save(DrawCurve(points, title, font), png, err)) return 1;
    out << png << ": " << points.size() << " levels, score " << low << " to " << high << "\n";
    // The line on `out` gives only totals, so here the failed levels are named one by one.
    return ReportFailures(*levels, path, false, err) > 0 ? 1 : 0;
}

int SheetCommand(const std::string& path, const std::string& png, std::optional<int> from,
                 std::optional<int> to, long maxStates, std::ostream& out, std::ostream& err) {
    const LevelFile file = ReadLevelFile(path);
    if (!file.error.empty()) {
        err << path << ": " << file.error << "\n";
        return 1;
    }
    // `from` and `to` count from 0 and both ends are included. Levels are measured one at a time
    // below, so those outside the range cost no solving.
    const int count = static_cast<int>(file.entries.size());
    const int first = from.value_or(0);
    // Without `to` the sheet holds up to 50 levels: from 20, a file of 100 gives 20 to 69 and a
    // file of 60 gives 20 to 59.
    const int last = to.value_or(std::min(first + 49, count - 1));
    // An empty file ends here as well: count is 0, so even first = 0 is out of range.
    for (int index : {first, last})
        if (index < 0 || index >= count) {
            err << path << ": no level " << LevelName(index) << " (the file has " << count << ")\n";
            return 1;
        }
    // Status 2 marks contradictory arguments, as against 1 for trouble with the file or the
    // picture.
    if (first > last) {
        err << "sheet: --from " << LevelName(first) << " comes after --to " << LevelName(last) << "\n";
        return 2;
    }
    std::vector<SheetTile> tiles;
    for (int i = first; i <= last; ++i) {
        const MeasuredLevel m = MeasureEntry(file.entries[static_cast<size_t>(i)], maxStates);
        // A level without measures keeps its tile, only without a score, and does not affect the
        // exit status.
        tiles.push_back({i, m.level, m.measures ? std::optional(m.measures->Score()) : std::nullopt});
    }
    const PictureFont font;
    WarnWithoutFont(font, err);
    if (!Save(DrawSheet(tiles, font), png, err)) return 1;
    out << png << ": levels " << LevelName(first) << " to " << LevelName(last) << "\n";
    return 0;
}
