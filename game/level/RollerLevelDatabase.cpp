/*
 * Hands out levels by index as pointers into the list, which stay valid only until that vector
 * changes.
 */
#include "game/level/RollerLevelDatabase.h"

const RollerLevel* RollerLevelDatabase::GetLevel(int index) const {
    if (index < 0 || index >= LevelsAmount()) return nullptr;
    return &levels[static_cast<size_t>(index)];
}
