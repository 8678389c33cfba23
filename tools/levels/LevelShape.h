#pragma once
// A level's floor as a player sees it, the same whichever of the eight
// rotations and mirrors of the grid it is drawn in, and wherever it starts:
// two levels with equal shapes are one puzzle to the player.

#include <string>
#include <vector>

#include "game/level/RollerLevel.h"

// The least and greatest column and row holding floor; hi.x < 0 when there
// is none.
struct FloorBox {
    GridPos lo, hi;
};
FloorBox FloorBounds(const RollerLevel& level);

// The floor cropped to its bounding box, in the least of its eight
// orientations, as text. Equal keys, equal shapes.
std::string LevelShapeKey(const RollerLevel& level);

struct LevelRepeat {
    int first;   // the earlier index
    int repeat;  // the later index with the same shape
};

// Every level whose shape an earlier level already has, with that level.
// `levels` holds nullptr for levels left out (broken ones).
std::vector<LevelRepeat> FindRepeats(const std::vector<const RollerLevel*>& levels);
