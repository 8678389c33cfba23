#pragma once
// One authored level: a rectangle of floor and wall cells and the cell the
// ball starts on. Read-only once loaded.

#include <cstdint>
#include <vector>

#include "game/level/GridPos.h"

class RollerLevel {
public:
    enum class RollerLevelCell : int32_t { Empty = 0, Wall = 1 };

    struct RollerRow {
        std::vector<RollerLevelCell> row;
        const std::vector<RollerLevelCell>& Row() const { return row; }
    };

    GridPos size;
    GridPos startingPosition;
    std::vector<RollerRow> levelField;  // indexed by y, row 0 first

    GridPos Size() const { return size; }
    GridPos StartingPosition() const { return startingPosition; }

    // Outside the rectangle reads as a wall, so a roll stops at the edge
    // without a bounds test of its own.
    RollerLevelCell GetLevelCell(int x, int y) const;
    RollerLevelCell GetLevelCell(GridPos p) const { return GetLevelCell(p.x, p.y); }
    bool IsFloor(GridPos p) const { return GetLevelCell(p) == RollerLevelCell::Empty; }
    int FloorCellCount() const;
};

using RollerLevelCell = RollerLevel::RollerLevelCell;
using RollerRow = RollerLevel::RollerRow;
