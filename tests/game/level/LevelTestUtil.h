#pragma once
// Builds levels from text rows for tests; a bad fixture fails loudly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/LevelFile.h"
#include "game/level/RollerLevel.h"

inline RollerLevel LevelFromRows(const std::vector<std::string>& rows) {
    std::string error;
    auto level = ParseLevelRows(rows, error);
    EXPECT_TRUE(level.has_value()) << error;
    return level.value_or(RollerLevel{});
}

// The rows as a level without the loader's checks, for fixtures that break them.
inline RollerLevel RawLevel(const std::vector<std::string>& rows) {
    RollerLevel level;
    level.size = {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    for (int y = 0; y < level.size.y; ++y) {
        RollerRow row;
        for (int x = 0; x < level.size.x; ++x) {
            const char c = rows[static_cast<size_t>(level.size.y - 1 - y)][static_cast<size_t>(x)];
            if (c == 'S') level.startingPosition = {x, y};
            row.row.push_back(c == '#' ? RollerLevelCell::Wall : RollerLevelCell::Empty);
        }
        level.levelField.push_back(row);
    }
    return level;
}
