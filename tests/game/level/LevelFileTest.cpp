/*
 * Checks the reading of levels at three depths: rows of text into a level, a JSON text into
 * entries, and a file on disk into the database the game uses. Errors stay at the depth where they
 * arise. A bad level spoils only its own entry, while a text that is not valid JSON or has no
 * "levels" array gives no entries at all. The database tests also check that each problem is
 * logged with the file's path, since loading returns only the levels that could be read.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/level/LevelFile.h"

namespace {

// The message is only a part of the expected error, so a case may leave out the end of the text.
struct BrokenCase {
    const char* what;
    std::vector<std::string> rows;
    const char* message;
};

TEST(LevelFileTest, EveryBrokenInvariantIsNamed) {
    // Lines and columns in the messages count from 1: the 'x' in "#.x.#" has index 2 and is
    // reported at column 3. The start counts as floor, so "#S." has two floor cells. The last two
    // cases go one past the limit, 201 cells on one side.
    const BrokenCase cases[] = {
        {"no rows", {}, "no rows"},
        {"empty line", {"", ""}, "line 1 is empty"},
        {"short line", {"#S..#", "#..#"}, "line 2 has 4 cells, 5 expected"},
        {"long line", {"#S.#", "#...#"}, "line 2 has 5 cells, 4 expected"},
        {"unknown character", {"#S..#", "#.x.#"}, "line 2 column 3: unknown character 'x'"},
        {"no start", {"#...#", "#...#"}, "no starting cell"},
        {"two starts", {"#S..#", "#..S#"}, "2 starting cells"},
        {"too little floor", {"###", "#S.", "###"}, "2 floor cell(s), at least 3 needed"},
        // The pocket on the top line is never on any roll's path.
        {"unreachable floor",
         {"#.##", "####", "S..#"},
         "1 floor cell(s) no roll can reach, the first at line 1 column 2"},
        {"too wide", {"S" + std::string(MAX_LEVEL_SIDE, '.')}, "201 x 1 cells is too large; at most 200 x 200"},
        {"too tall", std::vector<std::string>(MAX_LEVEL_SIDE + 1, "S.."), "3 x 201 cells is too large"},
    };
    for (const BrokenCase& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLevelRows(c.rows, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelFileTest, RowsRoundTrip) {
    const std::vector<std::string> rows = {"######", "#..S.#", "#.##.#", "#....#", "######"};
    std::string error;
    auto level = ParseLevelRows(rows, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(LevelRows(*level), rows);
}

TEST(LevelFileTest, FileErrorsGiveNoEntries) {
    // The last two texts are well-formed JSON, but 1e400 and -1e999 overflow a double. That fails
    // the whole file, even when the number sits in a field the reader does not use.
    for (const char* text : {"", "{\"levels\": [", "[1, 2]", "{\"level\": []}", "{\"levels\": {}}",
                             "{\"levels\": [1e400]}", "{\"levels\": [{\"rows\": [\"S..\"], \"x\": -1e999}]}"}) {
        LevelFile file = ParseLevelFile(text);
        EXPECT_FALSE(file.error.empty()) << text;
        EXPECT_TRUE(file.entries.empty()) << text;
    }
    EXPECT_EQ(ReadLevelFile("/nonexistent/levels.json").error, "cannot be opened");
}

// The file is read without building its document, yet reads as the
// document would: keys given twice count by their last value, and only the
// top object's "levels" and each item's own "rows" count.
TEST(LevelFileTest, FileStructureReadsAsItsDocument) {
    const std::string rowsError = "\"rows\" must be an array of text lines";
    struct Case {
        const char* text;
        std::vector<std::string> entries;  // "" for a level read, else its error
    };
    // A wrong item still takes up an entry, so indexes keep matching the file. For doubled keys,
    // "rows": 1 followed by a good array reads as a level, and a good array followed by {} is an
    // error. In the fifth case the inner "rows" and "levels" belong to "x" and change nothing.
    const Case cases[] = {
        {R"({"levels": [{"rows": ["S.."]}, {"rows": ["#S"]}]})", {"", "1 floor cell(s)"}},
        {R"({"levels": [1, [{"rows": ["S.."]}], "S..", null, {}]})", {rowsError, rowsError, rowsError, rowsError, rowsError}},
        {R"({"levels": [{"rows": ["S..", ["..."]]}, {"rows": ["S..", {"a": "..."}]}, {"rows": "S.."}]})",
         {rowsError, rowsError, rowsError}},
        {R"({"levels": [{"rows": 1, "rows": ["S.."]}, {"rows": ["S.."], "rows": {}}]})", {"", rowsError}},
        {R"({"levels": [{"x": {"rows": 1, "levels": []}, "rows": ["S.."], "y": [["#"]]}]})", {""}},
        {R"({"levels": 5, "levels": [{"rows": ["S.."]}]})", {""}},
        {R"({"levels": [{"rows": ["S.."]}], "levels": []})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LevelFile file = ParseLevelFile(c.text);
        EXPECT_EQ(file.error, "");
        ASSERT_EQ(file.entries.size(), c.entries.size());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(file.entries[i].index, static_cast<int>(i));
            EXPECT_EQ(file.entries[i].level.has_value(), c.entries[i].empty());
            // For a level that was read the expected text is empty and is found in anything, so
            // there the check above is the one that decides.
            EXPECT_NE(file.entries[i].error.find(c.entries[i]), std::string::npos) << file.entries[i].error;
        }
    }
    // In the first text the later "levels": 5 replaces the good array, so the whole file is
    // refused and not just one entry.
    for (const char* text : {R"({"levels": [{"rows": ["S.."]}], "levels": 5})", R"({"x": {"levels": []}})",
                             R"([{"levels": []}])", R"("levels")"})
        EXPECT_EQ(ParseLevelFile(text).error, "expected an object with a \"levels\" array") << text;
    // rfind with position 0 tests for a prefix: the JSON library's own message follows the fixed
    // words.
    EXPECT_EQ(ParseLevelFile("{\"levels\": [}").error.rfind("not valid JSON: [json.exception.parse_error.101]", 0), 0u);
}

class LevelDatabaseLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run side by side from writing the same
        // file.
        path_ = std::filesystem::temp_directory_path() /
                ("roller-levels-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        std::filesystem::remove(path_);
        engine::Log::ResetSink();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader opens the file.
    void Write(const std::string& text) { std::ofstream(path_) << text; }
    std::filesystem::path path_;
};

TEST_F(LevelDatabaseLoadTest, BrokenLevelsAreLoggedAndLeftOutTheRestKeepTheirOrder) {
    Write(R"({"levels": [
        {"rows": [".S.", "#.#"]},
        {"rows": ["S.#", "..S"]},
        {"rows": "S.."},
        {"rows": ["#.S", "#.."]}
    ]})");
    // Items 1 and 2, counted from 0, are dropped, so item 3 becomes level 1 of the database. The
    // log lines keep the numbers from the file.
    RollerLevelDatabase database = LoadLevelDatabase(path_.string());
    ASSERT_EQ(database.LevelsAmount(), 2);
    // The last text row is y 0: the S on the upper of two rows, at index 1, is therefore cell (1,
    // 1).
    EXPECT_EQ(database.GetLevel(0)->StartingPosition(), (GridPos{1, 1}));
    EXPECT_EQ(database.GetLevel(1)->StartingPosition(), (GridPos{2, 1}));

    const auto lines = engine::Log::TakeCaptured();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find(path_.string()), std::string::npos) << line.text;
    }
    EXPECT_NE(lines[0].text.find("level 1: 2 starting cells"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("level 2: \"rows\" must be an array"), std::string::npos) << lines[1].text;
}

// A misspelt field would otherwise be ignored without a word.
TEST_F(LevelDatabaseLoadTest, FieldsNoReaderKnowsAreNamedAsWarnings) {
    // Unknown fields do not cost a level. "hint" is named once and its inner "rows" is neither
    // reported nor taken for the level's own.
    Write(R"({"version": 2, "levels": [{"rows": ["S.."]}, {"row": ["S.."], "rows": ["S.."], "hint": {"rows": 1}}]})");
    EXPECT_EQ(LoadLevelDatabase(path_.string()).LevelsAmount(), 2);
    const auto lines = engine::Log::TakeCaptured();
    ASSERT_EQ(lines.size(), 3u);
    const char* expected[] = {"unknown field \"version\" at the top; ignored",
                              "unknown field \"row\" in level 1; ignored",
                              "unknown field \"hint\" in level 1; ignored"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, engine::LogLevel::Warning);
        EXPECT_EQ(lines[i].text, "[Levels]: " + path_.string() + ": " + expected[i]);
    }
    // A flood of them is told as a count past the first few.
    std::string many = R"({"levels": [{"rows": ["S.."])";
    for (int i = 0; i < 25; ++i) many += ", \"f" + std::to_string(i) + "\": 0";
    const LevelFile file = ParseLevelFile(many + "}]}");
    // Of 25 unknown fields 10 are named and one closing line stands for the other 15, which makes
    // 11 lines.
    ASSERT_EQ(file.unknownFields.size(), MAX_UNKNOWN_FIELD_LINES + 1);
    EXPECT_EQ(file.unknownFields.back(), "and 15 more unknown fields");
}

TEST_F(LevelDatabaseLoadTest, UnreadableFileIsLoggedAndGivesAnEmptyDatabase) {
    // The array and the outer object are never closed. The complete level inside is not kept
    // either, so the database comes back empty.
    Write("{\"levels\": [ {\"rows\": [\"S..\"] }");
    EXPECT_EQ(LoadLevelDatabase(path_.string()).LevelsAmount(), 0);
    EXPECT_TRUE(engine::Log::CapturedContains("not valid JSON"));
    EXPECT_TRUE(engine::Log::CapturedContains(path_.string()));
}

}  // namespace
