#pragma once
// The review pictures of a level file: the difficulty curve and a contact
// sheet of thumbnails.

#include <optional>
#include <string>
#include <vector>

#include "game/level/GridPos.h"
#include "game/level/RollerLevel.h"
#include "tools/levels/Picture.h"

struct CurvePoint {
    GridPos size;
    std::optional<int> score;  // none when the level is broken or unsolved
};

// Score (top) and board width and height (bottom) against the level number.
Picture DrawCurve(const std::vector<CurvePoint>& points, const std::string& title, const PictureFont& font);

struct SheetTile {
    int index = 0;                       // file index
    const RollerLevel* level = nullptr;  // none when broken
    std::optional<int> score;
};

// Ten thumbnails a row: walls, floor, the start, the level number and file
// index, and the score.
Picture DrawSheet(const std::vector<SheetTile>& tiles, const PictureFont& font);
