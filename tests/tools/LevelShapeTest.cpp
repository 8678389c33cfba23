/*
 * Checks that a level's shape key depends on its floor alone, and that the search for repeats
 * built on that idea reports the right pairs. Small helpers turn and mirror rows of text, so one
 * drawing yields all its orientations.
 */
#include <gtest/gtest.h>

#include "tests/game/level/LevelTestUtil.h"
#include "tools/levels/LevelShape.h"

namespace {

// An asymmetric floor (a P), so each of the eight orientations draws it differently.
const std::vector<std::string> kShape = {"######", "#...##", "#.#.##", "#...##",
                                         "#.####", "#S####", "######"};

// The rows turned a quarter clockwise.
std::vector<std::string> Turned(const std::vector<std::string>& rows) {
    // Width and height swap, so the result has one row per input column. The rows must be equally
    // long, as the first one sets the size. The start of the P, at row 5 and column 1 of 7 rows,
    // lands at row 1 and column 7 - 1 - 5 = 1.
    std::vector<std::string> out(rows.front().size(), std::string(rows.size(), ' '));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) out[c][rows.size() - 1 - r] = rows[r][c];
    return out;
}

std::vector<std::string> Mirrored(std::vector<std::string> rows) {
    for (std::string& row : rows) std::reverse(row.begin(), row.end());
    return rows;
}

TEST(LevelShapeTest, EveryTurnAndMirrorOfAFloorHasOneKey) {
    const std::string key = LevelShapeKey(LevelFromRows(kShape));
    std::vector<std::string> rows = kShape;
    std::set<std::vector<std::string>> drawings;
    for (int turn = 0; turn < 4; ++turn, rows = Turned(rows)) {
        for (const auto& drawn : {rows, Mirrored(rows)}) {
            drawings.insert(drawn);
            EXPECT_EQ(LevelShapeKey(LevelFromRows(drawn)), key) << turn;
        }
    }
    // Eight different drawings prove that the loop compared real variants; a symmetric floor would
    // give fewer and test less.
    EXPECT_EQ(drawings.size(), 8u);

    // More wall around it and another start: still the same floor.
    EXPECT_EQ(LevelShapeKey(LevelFromRows(
                  {"#######", "#######", "##...##", "##.#.##", "##S..##", "##.####", "##.####", "#######"})),
              key);
    // One floor cell more is another level.
    EXPECT_NE(
        LevelShapeKey(LevelFromRows({"######", "#...##", "#.#.##", "#....#", "#.####", "#S####", "######"})),
        key);
}

TEST(LevelShapeTest, RepeatsNameTheEarlierLevelAndSkipBrokenOnes) {
    const RollerLevel shape = LevelFromRows(kShape);
    const RollerLevel mirrored = LevelFromRows(Mirrored(kShape));
    const RollerLevel other = LevelFromRows({"#####", "#S..#", "#####"});
    // The null stands for a level that could not be read. It keeps its place, so the indexes after
    // it still match positions in the list.
    const std::vector<const RollerLevel*> levels = {&other, &shape, nullptr, &other, &mirrored, &shape};
    const std::vector<LevelRepeat> repeats = FindRepeats(levels);
    ASSERT_EQ(repeats.size(), 3u);
    EXPECT_EQ(repeats[0].first, 0);
    EXPECT_EQ(repeats[0].repeat, 3);
    EXPECT_EQ(repeats[1].first, 1);
    EXPECT_EQ(repeats[1].repeat, 4);
    // The last level names 1, the first with this shape, and not the nearer mirrored copy at 4.
    EXPECT_EQ(repeats[2].first, 1);
    EXPECT_EQ(repeats[2].repeat, 5);
    EXPECT_TRUE(FindRepeats({&shape, nullptr, &other}).empty());
}

}  // namespace
