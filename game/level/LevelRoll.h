#pragma once
// The roll rule shared by the board, the solver and the level tool: a ball
// rolls until the next cell is a wall or outside the grid.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/level/GridPos.h"
#include "game/level/RollerLevel.h"

enum class RollDirection { Up, Down, Left, Right };

inline constexpr std::array<RollDirection, 4> kRollDirections = {RollDirection::Up, RollDirection::Down,
                                                                 RollDirection::Left, RollDirection::Right};

// Up is towards higher rows (the top of the screen).
GridPos DirectionOffset(RollDirection direction);
std::string_view DirectionName(RollDirection direction);  // "up", "down", "left", "right"
std::optional<RollDirection> ParseDirection(std::string_view name);

// Rolls from `from` by `step` (one cell along an axis) and calls
// `enter(cell)` for every cell the ball enters, the stop included. Returns
// the stop: the last floor cell before a wall or the edge.
template <class Enter>
GridPos RollAlong(const RollerLevel& level, GridPos from, GridPos step, Enter&& enter) {
    while (level.IsFloor(from + step)) {
        from += step;
        enter(from);
    }
    return from;
}

// The last floor cell before a wall or the edge, starting from `from`.
// Equal to `from` when the neighbouring cell is not floor (no roll).
GridPos RollDestination(const RollerLevel& level, GridPos from, RollDirection direction);
// The same for a `step` of one cell along an axis.
GridPos RollDestination(const RollerLevel& level, GridPos from, GridPos step);

struct ReplayResult {
    GridPos ballCell;
    int unpaintedCells = 0;  // floor cells never rolled over
    int invalidMoves = 0;    // moves into a wall, which leave the ball where it was
};

// Plays `moves` from the starting cell (which counts as painted).
ReplayResult ReplayMoves(const RollerLevel& level, std::span<const RollDirection> moves);
