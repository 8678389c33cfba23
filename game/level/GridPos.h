#pragma once
// Integer cell coordinates on the board: x is the column, y the row. Also
// used for sizes and for the four roll directions.

#include <compare>
#include <cstddef>
#include <functional>

struct GridPos {
    int x = 0;
    int y = 0;

    constexpr GridPos operator+(GridPos o) const { return {x + o.x, y + o.y}; }
    constexpr GridPos operator-(GridPos o) const { return {x - o.x, y - o.y}; }
    constexpr GridPos& operator+=(GridPos o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const GridPos&) const = default;
    constexpr auto operator<=>(const GridPos&) const = default;
};

template <>
struct std::hash<GridPos> {
    size_t operator()(GridPos p) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y));
    }
};
