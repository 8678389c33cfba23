/*
 * Parses small text fixtures into levels and checks how cells and list entries are addressed. One
 * test reads a level cell by cell, inside and past its edges; the other puts two levels in a
 * database and asks for indices on both sides of the valid range.
 */
#include <gtest/gtest.h>

#include "game/level/RollerLevelDatabase.h"
#include "tests/game/level/LevelTestUtil.h"

namespace {

// Row 0 is the last line; (3, 2) is the top right cell.
const std::vector<std::string> kRows = {
    "#...",
    "#.##",
    ".S.#",
};

TEST(RollerLevelTest, LastLineIsRowZeroAndOutsideReadsAsWall) {
    const RollerLevel level = LevelFromRows(kRows);
    EXPECT_EQ(level.Size(), (GridPos{4, 3}));
    EXPECT_EQ(level.StartingPosition(), (GridPos{1, 0}));
    EXPECT_EQ(level.GetLevelCell(0, 0), RollerLevelCell::Empty);
    EXPECT_EQ(level.GetLevelCell(3, 0), RollerLevelCell::Wall);
    EXPECT_EQ(level.GetLevelCell(2, 1), RollerLevelCell::Wall);
    EXPECT_EQ(level.GetLevelCell(0, 2), RollerLevelCell::Wall);
    EXPECT_EQ(level.GetLevelCell(level.Size().x - 1, level.Size().y - 1), RollerLevelCell::Empty);

    // With a 4 x 3 level these probe x at -1 and 4 and y at -1 and 3, the first values past each
    // edge.
    const GridPos size = level.Size();
    for (GridPos p : {GridPos{-1, 0}, GridPos{0, -1}, GridPos{size.x, 0}, GridPos{0, size.y}, GridPos{-1, -1},
                      GridPos{size.x, size.y}})
        EXPECT_EQ(level.GetLevelCell(p.x, p.y), RollerLevelCell::Wall) << p.x << "," << p.y;
    // Twelve cells less five '#' leave 7, so the start cell counts as floor.
    EXPECT_EQ(level.FloorCellCount(), 7);
}

TEST(RollerLevelTest, GetLevelOutsideTheListIsNone) {
    RollerLevelDatabase database;
    database.levels = {LevelFromRows(kRows), LevelFromRows({".S.", "#.#"})};
    EXPECT_EQ(database.LevelsAmount(), 2);
    EXPECT_EQ(database.GetLevel(0), &database.levels[0]);
    EXPECT_EQ(database.GetLevel(1), &database.levels[1]);
    EXPECT_EQ(database.GetLevel(-1), nullptr);
    EXPECT_EQ(database.GetLevel(database.LevelsAmount()), nullptr);
    EXPECT_EQ(RollerLevelDatabase{}.GetLevel(0), nullptr);
}

}  // namespace
