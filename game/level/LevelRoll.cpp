/*
 * Turns roll directions into cell steps and names, and replays a list of moves on a level. Both
 * destination lookups and the replay go through RollAlong, so they share one stopping rule; the
 * replay also passes a callback that marks the cells entered.
 */
#include "game/level/LevelRoll.h"

#include <vector>

GridPos DirectionOffset(RollDirection direction) {
    switch (direction) {
        case RollDirection::Up:
            return {0, 1};
        case RollDirection::Down:
            return {0, -1};
        case RollDirection::Left:
            return {-1, 0};
        case RollDirection::Right:
            return {1, 0};
    }
    return {};
}

std::string_view DirectionName(RollDirection direction) {
    switch (direction) {
        case RollDirection::Up:
            return "up";
        case RollDirection::Down:
            return "down";
        case RollDirection::Left:
            return "left";
        case RollDirection::Right:
            return "right";
    }
    return "?";
}

// Matches exactly, case included: "up" gives Up, while "Up" or an empty name gives nullopt.
std::optional<RollDirection> ParseDirection(std::string_view name) {
    for (RollDirection d : kRollDirections)
        if (DirectionName(d) == name) return d;
    return std::nullopt;
}

GridPos RollDestination(const RollerLevel& level, GridPos from, RollDirection direction) {
    return RollDestination(level, from, DirectionOffset(direction));
}

GridPos RollDestination(const RollerLevel& level, GridPos from, GridPos step) {
    return RollAlong(level, from, step, [](GridPos) {});
}

ReplayResult ReplayMoves(const RollerLevel& level, std::span<const RollDirection> moves) {
    const GridPos size = level.Size();
    std::vector<bool> painted(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), false);
    // Row by row: on a level 5 wide, cell (2, 1) is index 1 * 5 + 2 = 7.
    auto paint = [&](GridPos p) { painted[static_cast<size_t>(p.y) * size.x + p.x] = true; };

    ReplayResult result;
    GridPos ball = level.StartingPosition();
    // RollAlong reports only cells entered, so the start must be marked here.
    paint(ball);
    for (RollDirection move : moves) {
        const GridPos step = DirectionOffset(move);
        // Tested first because RollAlong would just return the same cell, leaving a blocked move
        // uncounted. On "#S..#", Right, Right ends at column 3 with one invalid move and nothing
        // unpainted.
        if (!level.IsFloor(ball + step)) {
            ++result.invalidMoves;
            continue;
        }
        ball = RollAlong(level, ball, step, paint);
    }
    result.ballCell = ball;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (level.IsFloor({x, y}) && !painted[static_cast<size_t>(y) * size.x + x])
                ++result.unpaintedCells;
    return result;
}
