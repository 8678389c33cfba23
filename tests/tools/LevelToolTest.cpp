/*
 * Drives the level tool through its command entry point, as a shell would, and checks exit code,
 * output and error text. Each test writes its level files into a directory of its own, runs one or
 * more commands on them, and reads back either the captured streams or the file the command
 * changed. Expected values come from small boards solved by hand, or from measuring generated
 * levels again with the solver.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Random.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelSolver.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelMeasures.h"
#include "tools/levels/LevelTool.h"

namespace {

namespace fs = std::filesystem;

// Index 0 is a corridor solved by one roll. Index 1 is a ring of 8 cells solved by four rolls,
// either way round.
const char* kGoodFile = R"({"levels": [
  {"rows": ["#####", "#S..#", "#####"]},
  {"rows": ["#####", "#...#", "#.#.#", "#S..#", "#####"]}
]})";

class LevelToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time from sharing
        // files.
        dir_ = fs::temp_directory_path() / ("roller-levels-tool-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a command reads it.
        std::ofstream(path) << text;
        return path;
    }
    // Both streams are emptied first, so they hold the text of the latest command only. A test
    // that compares two runs must copy the first output before it starts the second.
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return RunLevelTool(args, out_, err_);
    }
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        // The newline that ends the output adds no empty line, so the number of lines can be
        // compared with the number of levels.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(LevelToolTest, CheckPassesOneLinePerLevel) {
    const std::string path = Write("good.json", kGoodFile);
    EXPECT_EQ(Run({"check", path}), 0) << err_.str();
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The size is width by height: five columns and three rows.
    EXPECT_EQ(lines[0].rfind("level 0 (#1): 5x3, 3 floor cells, 1 moves", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("level 1 (#2): 5x5, 8 floor cells, 4 moves", 0), 0u) << lines[1];
}

// A failing level does not stop the check: each level still gets its line, and the error stream
// gets the total. Level 1 has a last row that is too short. Level 2 is a cross whose start is in
// the middle: after a roll up or down the ball passes through the middle without stopping, so it
// never reaches the side arms, and after a roll left or right it never reaches the upper and lower
// ones.
TEST_F(LevelToolTest, CheckFailsOnInvalidUnsolvableOrUnprovenLevels) {
    const std::string bad = Write("bad.json", R"({"levels": [
      {"rows": ["#####", "#S..#", "#####"]},
      {"rows": ["#####", "#S..#", "####"]},
      {"rows": ["######", "##.###", "#.S..#", "##.###", "######"]}
    ]})");
    EXPECT_EQ(Run({"check", bad}), 1);
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("level 1 (#2): invalid: line 3 has 4 cells"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("unsolvable"), std::string::npos) << lines[2];
    EXPECT_NE(err_.str().find("2 of 3 levels failed"), std::string::npos) << err_.str();

    const std::string good = Write("good.json", kGoodFile);
    // The same file passes with the default budget. With only two states the search ends without
    // an answer, and check counts that as a failure, too.
    EXPECT_EQ(Run({"--max-states", "2", "check", good}), 1);
    EXPECT_NE(out_.str().find("not proven within the search budget"), std::string::npos) << out_.str();

    EXPECT_EQ(Run({"check", Write("one.json", R"({"levels": [{"rows": ["S.."]}]})")}), 1);
    EXPECT_NE(err_.str().find("at least 2"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({"check", (dir_ / "missing.json").string()}), 1);
    EXPECT_NE(err_.str().find("cannot be opened"), std::string::npos);
}

TEST_F(LevelToolTest, SolveAndShow) {
    const std::string path = Write("good.json", kGoodFile);
    ASSERT_EQ(Run({"solve", path, "1"}), 0) << err_.str();
    std::vector<RollDirection> moves;
    std::istringstream words(out_.str());
    // Every word of the output has to parse as a direction, so solve may print nothing else on
    // this stream.
    for (std::string w; words >> w;) {
        auto d = ParseDirection(w);
        ASSERT_TRUE(d) << w;
        moves.push_back(*d);
    }
    const LevelFile file = ReadLevelFile(path);
    // The printed moves are replayed on the level read from the file, which proves the solution
    // without relying on the solver's own verdict.
    EXPECT_EQ(ReplayMoves(*file.entries[1].level, moves).unpaintedCells, 0);
    EXPECT_EQ(moves.size(), 4u);

    ASSERT_EQ(Run({"show", path, "1"}), 0);
    EXPECT_EQ(out_.str(), "#####\n#...#\n#.#.#\n#S..#\n#####\n");
    ASSERT_EQ(Run({"show", path, "1", "--stops"}), 0);
    const auto lines = OutLines();
    // Five rows of the board and one line with the solution.
    ASSERT_EQ(lines.size(), 6u);
    // Three corners are stops 1 to 3; the fourth move returns to the start.
    std::string corners = {lines[1][1], lines[1][3], lines[3][3]};
    // The solver may go round the ring either way, which numbers the corners 1, 2, 3 or 3, 2, 1 in
    // this order; sorting accepts both.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, "123") << out_.str();
    EXPECT_EQ(lines[3][1], 'S');
    EXPECT_EQ(lines[5].rfind("solution (4 moves): ", 0), 0u) << lines[5];

    EXPECT_EQ(Run({"solve", path, "2"}), 1);
    EXPECT_NE(err_.str().find("no level 2"), std::string::npos);
    // Without a level reference the command must fail, but the test does not fix the exit code.
    EXPECT_NE(Run({"solve", path}), 0);
}

TEST_F(LevelToolTest, CheckFailsOnARepeatedShapeNamingBoth) {
    // Level 2 is level 0 turned a quarter, with one more wall column and
    // another start: the same puzzle to a player.
    const std::string path = Write("repeat.json", R"({"levels": [
      {"rows": ["#####", "#S..#", "###.#", "###.#", "#####"]},
      {"rows": ["#####", "#...#", "#.#.#", "#S..#", "#####"]},
      {"rows": ["######", "#.####", "#.####", "#..S##", "######"]}
    ]})");
    // Each of these levels is valid and solvable alone, so the repeat is what makes the check
    // fail.
    EXPECT_EQ(Run({"check", path}), 1);
    EXPECT_NE(err_.str().find("level 2 (#3) repeats level 0 (#1)"), std::string::npos) << err_.str();
    EXPECT_EQ(OutLines().size(), 3u);
}

TEST_F(LevelToolTest, LevelsAreNamedByFileIndexOrByThePlayersNumber) {
    const std::string path = Write("good.json", kGoodFile);
    ASSERT_EQ(Run({"show", path, "1"}), 0) << err_.str();
    // Copied because the next run empties the stream.
    const std::string byIndex = out_.str();
    ASSERT_EQ(Run({"show", path, "#2"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), byIndex);
    // The hash matters: #1 is the corridor at index 0, while a plain 1 is the ring at index 1.
    ASSERT_EQ(Run({"show", path, "#1"}), 0);
    EXPECT_EQ(out_.str(), "#####\n#S..#\n#####\n");

    EXPECT_EQ(Run({"solve", path, "#3"}), 1);
    EXPECT_NE(err_.str().find("no level 2 (#3)"), std::string::npos) << err_.str();
    // Zero and negative numbers, a lone hash, letters, trailing letters and an empty argument all
    // get the message that shows both accepted forms.
    for (const char* bad : {"#0", "-1", "#", "x", "1x", "#-2", ""}) {
        EXPECT_NE(Run({"show", path, bad}), 0) << bad;
        EXPECT_NE(err_.str().find("neither 7 (a file index) nor #8"), std::string::npos) << bad << ": " << err_.str();
    }
    ASSERT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out_.str().find("file index from 0"), std::string::npos) << out_.str();
}

// A T: up the stem, then left into one arm and right across to the other.
// Worked out by hand: 9 floor cells, 3 moves, 4 stops (start, junction and
// the arm ends), 3 dead ends (start and arm ends), 2 one-way rolls (junction
// to either arm end, as no roll leads back), 2 cells crossed twice, 5 states
// (start, junction, start again with the stem painted, left end, right end).
const char* kTee = R"({"rows": ["#######", "#.....#", "###.###", "###.###", "###.###", "###S###", "#######"]})";

TEST_F(LevelToolTest, StatsListsEveryLevelWithItsMeasuresAndScore) {
    // The T sits between a sound level and a broken one with a single floor cell, so its index is
    // 1 and its number #2.
    const std::string path =
        Write("stats.json", std::string(R"({"levels": [{"rows": ["#####", "#S..#", "#####"]}, )") + kTee +
                                R"(, {"rows": ["#S#"]}]})");
    EXPECT_EQ(Run({"stats", path}), 1);  // the broken level
    auto lines = OutLines();
    // One heading line and one line for each level, the broken one included.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("level index  size", 0), 0u) << lines[0];
    std::istringstream tee(lines[2]);
    // Splitting at white space checks the values and their order but not the column widths. The
    // score of 20 is 2 * 3 for the moves, 3 for the dead ends, 2 * 2 for the one-way rolls, and 7
    // for three times log2(5), rounded.
    std::vector<std::string> words{std::istream_iterator<std::string>(tee), {}};
    EXPECT_EQ(words, (std::vector<std::string>{"#2", "1", "7x7", "9", "3", "4", "3", "2", "2", "5", "20"}));
    EXPECT_NE(lines[3].find("#3     2"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("invalid: 1 floor cell(s)"), std::string::npos) << lines[3];
    EXPECT_NE(err_.str().find("1 of 3 levels failed"), std::string::npos) << err_.str();

    EXPECT_EQ(Run({"stats", path, "--json"}), 1);
    // Parsing the whole stream also proves that no other text is mixed into the JSON, even when a
    // level has failed and the exit code is 1.
    const auto json = nlohmann::json::parse(out_.str());
    ASSERT_EQ(json.size(), 3u);
    // Parsed values are compared, so spacing and the order of the keys do not matter.
    EXPECT_EQ(json[1], nlohmann::json::parse(R"({"level": 2, "index": 1, "size": [7, 7], "floor": 9, "moves": 3,
        "stops": 4, "dead_ends": 3, "one_way": 2, "crossings": 2, "states": 5, "score": 20})"));
    EXPECT_EQ(json[2]["index"], 2);
    EXPECT_TRUE(json[2]["error"].get<std::string>().starts_with("invalid: ")) << json[2];

    EXPECT_EQ(Run({"stats", Write("two.json", kGoodFile)}), 0) << err_.str();
    EXPECT_EQ(Run({"stats", (dir_ / "missing.json").string()}), 1);
    EXPECT_NE(err_.str().find("cannot be opened"), std::string::npos);
}

TEST_F(LevelToolTest, GeneratePicksAnEvenRiseFromItsPool) {
    // The same seed makes the same pool; --count keeps the ranks SpreadPicks names.
    ASSERT_EQ(Run({"generate", "--seed", "4", "--size", "7x9", "--count", "8", "--pool", "8", "--attempts", "3"}), 0)
        << err_.str();
    // With count equal to pool size every candidate is kept, so this run shows the whole pool in
    // rank order. The second run differs only in its count and can be checked against it.
    const LevelFile pool = ParseLevelFile(out_.str());
    ASSERT_EQ(Run({"generate", "--seed", "4", "--size", "7x9", "--count", "3", "--pool", "8", "--attempts", "3"}), 0);
    const LevelFile picked = ParseLevelFile(out_.str());
    ASSERT_EQ(pool.entries.size(), 8u);
    ASSERT_EQ(picked.entries.size(), 3u);
    const std::vector<size_t> ranks = SpreadPicks(8, 3);
    for (size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(picked.entries[i].rows, pool.entries[ranks[i]].rows) << i;
    // Scores cannot be negative, so the first level passes the comparison. Equal scores are
    // allowed.
    int last = -1;
    for (const LevelFileEntry& e : pool.entries) {
        const int score = MeasureLevel(*e.level, SolveLevel(*e.level)).Score();
        EXPECT_GE(score, last);
        last = score;
    }
}

TEST_F(LevelToolTest, GenerateSortsTheNewLevelsInWithTheLastOnes) {
    const std::string path = Write("sorted.json", std::string(R"({"levels": [)") + kTee + R"(, )" +
                                                      R"({"rows": ["#####", "#S..#", "#####"]}]})");
    // The one level at the end of the file joins the two new ones in the sort; the T before it
    // stays out of it.
    ASSERT_EQ(Run({"generate", "--seed", "2", "--size", "7x9", "--count", "2", "--moves", "6", "--append", path,
                   "--sort-with-last", "1"}),
              0)
        << err_.str();
    const LevelFile file = ReadLevelFile(path);
    ASSERT_EQ(file.entries.size(), 4u);
    EXPECT_EQ(file.entries[0].level->Size(), (GridPos{7, 7}));  // before the sorted tail: left in place
    EXPECT_EQ(file.entries[1].rows, (std::vector<std::string>{"#####", "#S..#", "#####"}));  // the easiest
    int last = -1;
    // Starts at 1 because entry 0 lies outside the sorted tail, and its score may be higher than
    // those after it.
    for (size_t i = 1; i < 4; ++i) {
        const int score = MeasureLevel(*file.entries[i].level, SolveLevel(*file.entries[i].level)).Score();
        EXPECT_GE(score, last) << i;
        last = score;
    }

    // This level has no start, so it cannot be solved or given a score to sort by. The command
    // fails and the file keeps its single entry.
    const std::string broken = Write("broken-tail.json", R"({"levels": [{"rows": ["#####", "#...#", "#####"]}]})");
    EXPECT_EQ(Run({"generate", "--seed", "2", "--size", "7x9", "--append", broken, "--sort-with-last", "1"}), 1);
    EXPECT_NE(err_.str().find("level 0 (#1) cannot be sorted in"), std::string::npos) << err_.str();
    EXPECT_EQ(ReadLevelFile(broken).entries.size(), 1u);
}

TEST_F(LevelToolTest, GenerateIsRepeatableValidAndAppends) {
    ASSERT_EQ(Run({"generate", "--seed", "5", "--size", "7x9", "--count", "3", "--moves", "6"}), 0)
        << err_.str();
    const std::string first = out_.str();
    ASSERT_EQ(Run({"generate", "--seed", "5", "--size", "7x9", "--count", "3", "--moves", "6"}), 0);
    // The same seed and options must give the same text, character for character, not just equal
    // levels.
    EXPECT_EQ(out_.str(), first);

    const LevelFile file = ParseLevelFile(first);
    ASSERT_TRUE(file.error.empty()) << file.error;
    ASSERT_EQ(file.entries.size(), 3u);
    for (const LevelFileEntry& e : file.entries) {
        ASSERT_TRUE(e.level) << e.error;
        EXPECT_EQ(e.level->Size(), (GridPos{7, 9}));
        EXPECT_TRUE(SolveLevel(*e.level).Solved());
    }

    const std::string path = Write("grow.json", first);
    ASSERT_EQ(Run({"generate", "--seed", "6", "--size", "5x7", "--count", "2", "--moves", "4", "--append", path}), 0)
        << err_.str();
    const LevelFile grown = ReadLevelFile(path);
    // Three levels from before and two new ones. The new ones go to the end, so the old indexes
    // stay as they were.
    ASSERT_EQ(grown.entries.size(), 5u);
    EXPECT_EQ(LevelRows(*grown.entries[0].level), LevelRows(*file.entries[0].level));
    EXPECT_EQ(grown.entries[4].level->Size(), (GridPos{5, 7}));

    // Appending keeps the levels as written, broken ones too, and leaves a file it cannot read alone.
    const std::string broken = Write("broken.json", R"({"levels": [{"rows": ["#####", "#...#", "#####"]}]})");
    // A plain append needs no scores, so the broken level that stops a sorted append is no
    // obstacle here. No count is given, and one level is added.
    ASSERT_EQ(Run({"generate", "--seed", "6", "--size", "5x7", "--append", broken}), 0) << err_.str();
    const LevelFile kept = ReadLevelFile(broken);
    ASSERT_EQ(kept.entries.size(), 2u);
    EXPECT_EQ(kept.entries[0].rows, (std::vector<std::string>{"#####", "#...#", "#####"}));
    // The first text is JSON, but its rows are numbers; the second is not JSON at all.
    for (const std::string text : {R"({"levels": [{"rows": [1, 2]}]})", "not json"}) {
        const std::string bad = Write("bad.json", text);
        EXPECT_EQ(Run({"generate", "--seed", "6", "--size", "5x7", "--append", bad}), 1) << text;
        EXPECT_NE(err_.str().find("nothing written"), std::string::npos) << err_.str();
        // The file is read as raw text, since the level reader cannot take it, and has to match
        // what was written before the command ran.
        std::ifstream in(bad);
        std::stringstream left;
        left << in.rdbuf();
        EXPECT_EQ(left.str(), text);
    }

    // A size outside the allowed range is a bad argument and gives exit code 2, unlike the 1 used
    // above for files that cannot be handled.
    EXPECT_EQ(Run({"generate", "--seed", "1", "--size", "3x40"}), 2);
    EXPECT_NE(err_.str().find("--size"), std::string::npos);
}

TEST(LevelGeneratorTest, CarvingRollsPaintTheWholeBoard) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        for (GridPos size : {GridPos{5, 5}, GridPos{8, 12}, GridPos{12, 20}}) {
            // The generator is seeded again for each size, so a board does not depend on which
            // sizes ran before it.
            engine::Random::InitState(seed);
            GeneratorOptions options;
            options.size = size;
            // The number of rolls grows with the board: 2 for 5x5, 12 for 8x12 and 24 for 12x20.
            options.carveMoves = size.x + size.y - 8;
            options.attempts = 30;
            auto generated = GenerateLevel(options);
            ASSERT_TRUE(generated) << seed << " " << size.x << "x" << size.y;
            // The construction is the list of rolls that carved the floor. Replaying it from the
            // start must paint every cell with no invalid move, which shows that the level can be
            // solved before the solver is asked.
            const ReplayResult replay = ReplayMoves(generated->level, generated->construction);
            EXPECT_EQ(replay.unpaintedCells, 0);
            EXPECT_EQ(replay.invalidMoves, 0);
            // The construction is already one way to solve the level, so the solver's answer may
            // be shorter but not longer.
            EXPECT_LE(generated->solution.moves.size(), generated->construction.size());
            EXPECT_EQ(ReplayMoves(generated->level, generated->solution.moves).unpaintedCells, 0);
        }
    }
}

}  // namespace
