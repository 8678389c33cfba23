/*
 * Reads the level's cell grid: lookups are checked against size, so levelField must hold at least
 * size.y rows of size.x cells, while the floor count walks the stored rows themselves.
 */
#include "game/level/RollerLevel.h"

RollerLevelCell RollerLevel::GetLevelCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return RollerLevelCell::Wall;
    return levelField[static_cast<size_t>(y)].row[static_cast<size_t>(x)];
}

int RollerLevel::FloorCellCount() const {
    int count = 0;
    for (const RollerRow& r : levelField)
        for (RollerLevelCell c : r.row)
            if (c == RollerLevelCell::Empty) ++count;
    return count;
}
