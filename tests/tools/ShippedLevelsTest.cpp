// The shipped level file as a player meets it: enough levels, no repeats, a
// first ten that teach, boards that grow, and steps that rise with breathers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/level/LevelFile.h"
#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelShape.h"
#include "tools/levels/LevelTool.h"

namespace {

const std::string kSource = ROLLER_SOURCE_DIR;

const LevelFile& Shipped() {
    static const LevelFile file = ReadLevelFile(kSource + "/content/levels.json");
    return file;
}

// Scores of every shipped level; solved once for the tests that need them.
const std::vector<int>& Scores() {
    static const std::vector<int> scores = [] {
        std::vector<int> out;
        for (const MeasuredLevel& m : MeasureFile(Shipped(), SolverOptions{}.maxStates))
            out.push_back(m.measures ? m.measures->Score() : -1);
        return out;
    }();
    return scores;
}

GridPos SizeOf(int index) {
    return Shipped().entries[static_cast<size_t>(index)].level->Size();
}

TEST(ShippedLevelsTest, ThreeHundredValidLevelsNoneRepeatingAnother) {
    ASSERT_TRUE(Shipped().error.empty()) << Shipped().error;
    ASSERT_GE(Shipped().entries.size(), 300u);
    std::vector<const RollerLevel*> levels;
    for (const LevelFileEntry& e : Shipped().entries) {
        ASSERT_TRUE(e.level) << e.index << ": " << e.error;
        levels.push_back(&*e.level);
    }
    for (const LevelRepeat& r : FindRepeats(levels)) ADD_FAILURE() << r.repeat << " repeats " << r.first;
}

TEST(ShippedLevelsTest, TheFirstTenTeachOneThingAtATime) {
    std::vector<LevelMeasures> first;
    for (int i = 0; i < 10; ++i) {
        const RollerLevel& level = *Shipped().entries[static_cast<size_t>(i)].level;
        const LevelSolution solution = SolveLevel(level);
        ASSERT_TRUE(solution.Solved()) << i;
        first.push_back(MeasureLevel(level, solution));
        EXPECT_LE(SizeOf(i).x * SizeOf(i).y, 7 * 9) << i;
    }
    EXPECT_EQ(first[0].moves, 1);  // a single move
    EXPECT_EQ(first[1].moves, 2);  // a turn
    auto teaches = [&](auto what) {
        for (int i = 2; i < 5; ++i)
            if (what(first[static_cast<size_t>(i)])) return true;
        return false;
    };
    EXPECT_TRUE(teaches([](const LevelMeasures& m) { return m.crossings > 0; }));  // a cell crossed twice
    EXPECT_TRUE(
        teaches([](const LevelMeasures& m) { return m.oneWay > 0; }));  // a dead end to come back from
    for (int i = 1; i < 10; ++i)
        EXPECT_GE(first[static_cast<size_t>(i)].Score(), first[static_cast<size_t>(i) - 1].Score()) << i;
}

TEST(ShippedLevelsTest, BoardsGrowTo12x20ByLevel150AndAFewAreLarger) {
    const int count = static_cast<int>(Shipped().entries.size());
    for (int i = 11; i < 150; ++i)
        EXPECT_GE(SizeOf(i).x * SizeOf(i).y, SizeOf(i - 1).x * SizeOf(i - 1).y) << "#" << i + 1;
    EXPECT_EQ(SizeOf(149), (GridPos{12, 20}));
    int larger = 0;
    GridPos largest;
    for (int i = 150; i < count; ++i) {
        const GridPos s = SizeOf(i);
        EXPECT_TRUE(s.x >= 12 && s.y >= 20 && s.x <= 20 && s.y <= 30) << "#" << i + 1;
        larger += s.x * s.y > 12 * 20;
        if (s.x * s.y > largest.x * largest.y) largest = s;
    }
    EXPECT_GE(larger, 3);
    EXPECT_LE(larger, count / 20);
    EXPECT_EQ(largest, (GridPos{20, 30}));
}

// Steps of ten from level 11: each rises to its hardest level, the next one
// opens on a breather, and the breathers themselves rise.
TEST(ShippedLevelsTest, StepsOfTenRiseToAHardLevelThenBreathe) {
    const std::vector<int>& score = Scores();
    for (int s : score) ASSERT_GE(s, 0);
    const int steps = (static_cast<int>(score.size()) - 10) / 10;
    for (int k = 0; k < steps; ++k) {
        const int first = 10 + 10 * k, last = first + 9;
        for (int i = first + 1; i <= last; ++i) EXPECT_GE(score[i], score[i - 1]) << "#" << i + 1;
        if (last + 1 < static_cast<int>(score.size())) {
            EXPECT_LT(score[last + 1], score[last]) << "#" << last + 2;
        }
        if (k >= 2) {
            EXPECT_GE(score[first], score[first - 20]) << "breather #" << first + 1;
        }
    }
    EXPECT_LT(score[10], score[19]);
}

// make-levels starts from the hand-made levels and runs the generate calls
// of level-steps.txt in order; the first of them repeats here.
TEST(ShippedLevelsTest, TheHandMadeLevelsAndTheFirstStepRepeatFromTheirSources) {
    namespace fs = std::filesystem;
    const fs::path work =
        fs::temp_directory_path() / ("roller-first-step-" + std::to_string(::getpid()) + ".json");
    fs::copy_file(kSource + "/tools/levels/hand-made-levels.json", work,
                  fs::copy_options::overwrite_existing);
    const LevelFile handMade = ReadLevelFile(work.string());
    ASSERT_EQ(handMade.entries.size(), 10u);

    std::ifstream steps(kSource + "/tools/levels/level-steps.txt");
    std::vector<std::string> args = {"generate"};
    for (std::string line; args.size() == 1 && std::getline(steps, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string w; words >> w;) args.push_back(w);
    }
    ASSERT_GT(args.size(), 1u);
    args.push_back("--append");
    args.push_back(work.string());
    std::ostringstream out, err;
    ASSERT_EQ(RunLevelTool(args, out, err), 0) << err.str();
    const LevelFile made = ReadLevelFile(work.string());
    fs::remove(work);

    ASSERT_GT(made.entries.size(), handMade.entries.size());
    for (size_t i = 0; i < made.entries.size(); ++i)
        EXPECT_EQ(made.entries[i].rows, Shipped().entries[i].rows) << "level " << i;
}

}  // namespace
