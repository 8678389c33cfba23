#pragma once
// An integer triple; the swipe hands a roll direction over as one along
// world X or Z.

struct IntVec3 {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr bool operator==(const IntVec3&) const = default;
};
