#pragma once
// The ordered list of levels; index 0 is the first level played.

#include <vector>

#include "game/level/RollerLevel.h"

class RollerLevelDatabase {
public:
    std::vector<RollerLevel> levels;

    int LevelsAmount() const { return static_cast<int>(levels.size()); }
    // nullptr when the index is outside the list.
    const RollerLevel* GetLevel(int index) const;
};
