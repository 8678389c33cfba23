/*
 * Draws two kinds of picture from data that is already measured. DrawCurve stacks two plots over
 * the same level numbers, each placed by an Axis that maps values to pixels; DrawFrame lays down
 * the grid and DrawSeries the data over it. DrawSheet places tiles in a grid and scales each board
 * to fit its tile. Later drawing covers earlier drawing, so the order of calls matters.
 */
#include "tools/levels/LevelPictures.h"

#include <algorithm>

namespace {

constexpr Rgb kPaper{250, 250, 247};
constexpr Rgb kInk{40, 44, 52};
constexpr Rgb kGrid{224, 226, 230};
constexpr Rgb kFaint{238, 239, 242};
constexpr Rgb kScore{36, 99, 196};
constexpr Rgb kWidthLine{222, 120, 31};
constexpr Rgb kHeightLine{46, 150, 90};
constexpr Rgb kBroken{210, 40, 40};
constexpr Rgb kWall{58, 64, 80};
constexpr Rgb kFloor{236, 238, 242};
constexpr Rgb kStart{230, 60, 70};
constexpr Rgb kTile{206, 210, 218};

struct Axis {
    int left, top, width, height;
    int count;     // levels along x
    int maxValue;  // top of y

    // The first level falls on `left` and the last on `left + width - 1`. A single level would
    // divide by zero, so it stays at `left`.
    int X(int level) const {  // level numbers from 1
        return count <= 1 ? left : left + (level - 1) * (width - 1) / (count - 1);
    }
    // Pixel rows grow downwards, so 0 is at the bottom and `maxValue` at `top`. With top 90,
    // height 430 and maxValue 200, the value 100 lands on 519 - 214 = 305.
    int Y(int value) const { return top + height - 1 - value * (height - 1) / std::max(maxValue, 1); }
};

// With step 20, 47 becomes 60. Values below 1 count as 1, so an axis without data still gets one
// full step.
int RoundUp(int value, int step) {
    return (std::max(value, 1) + step - 1) / step * step;
}

void DrawFrame(Picture& picture, const PictureFont& font, const Axis& axis, int yStep,
               const std::string& label) {
    // `yStep` must be positive or the loop would not end. The top of the axis has a line only when
    // it is a multiple of the step: 220 with step 40 stops at 200.
    for (int v = 0; v <= axis.maxValue; v += yStep) {
        const int y = axis.Y(v);
        picture.Line(axis.left, y, axis.left + axis.width - 1, y, v == 0 ? kInk : kGrid);
        const std::string text = std::to_string(v);
        picture.Text(font, axis.left - 8 - font.Width(text, 14), y + 5, text, 14, kInk);
    }
    for (int level = 1; level <= axis.count; ++level) {
        // Lines stand at level 1 and every tenth level; only level 1 and multiples of 50 get a
        // number, so long files stay readable.
        if (level % 10 != 0 && level != 1) continue;
        const int x = axis.X(level);
        const bool labelled = level == 1 || level % 50 == 0;
        picture.Line(x, axis.top, x, axis.top + axis.height - 1, labelled ? kGrid : kFaint);
        if (labelled) {
            const std::string text = "#" + std::to_string(level);
            picture.Text(font, x - font.Width(text, 14) / 2, axis.top + axis.height + 18, text, 14, kInk);
        }
    }
    picture.Text(font, axis.left, axis.top - 10, label, 16, kInk);
}

void DrawSeries(Picture& picture, const Axis& axis, const std::vector<std::optional<int>>& values, Rgb color,
                int dotRadius) {
    for (size_t i = 0; i < values.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // A missing value becomes a red line over the full height, and the curve breaks there
        // because the next point finds no neighbour to join.
        if (!values[i]) {
            picture.Line(axis.X(level), axis.top, axis.X(level), axis.top + axis.height - 1, kBroken, 2);
            continue;
        }
        if (i > 0 && values[i - 1])
            picture.Line(axis.X(level - 1), axis.Y(*values[i - 1]), axis.X(level), axis.Y(*values[i]), color,
                         2);
        if (dotRadius > 0) picture.Dot(axis.X(level), axis.Y(*values[i]), dotRadius, color);
    }
}

}  // namespace

Picture DrawCurve(const std::vector<CurvePoint>& points, const std::string& title, const PictureFont& font) {
    constexpr int kWidth = 1500, kHeight = 820, kLeft = 60, kRight = 30;
    Picture picture(kWidth, kHeight, kPaper);
    picture.Text(font, kLeft, 34, title, 22, kInk);

    const int count = static_cast<int>(points.size());
    int maxScore = 0, maxSide = 0;
    std::vector<std::optional<int>> scores, widths, heights;
    for (const CurvePoint& p : points) {
        scores.push_back(p.score);
        widths.push_back(p.size.x);
        heights.push_back(p.size.y);
        // A missing score counts as 0 here and so does not affect the scale.
        maxScore = std::max(maxScore, p.score.value_or(0));
        maxSide = std::max({maxSide, p.size.x, p.size.y});
    }

    const Axis scoreAxis{kLeft, 90, kWidth - kLeft - kRight, 430, count, RoundUp(maxScore, 20)};
    DrawFrame(picture, font, scoreAxis, scoreAxis.maxValue > 200 ? 40 : 20, "score");
    DrawSeries(picture, scoreAxis, scores, kScore, 2);

    const Axis sizeAxis{kLeft, 600, kWidth - kLeft - kRight, 180, count, RoundUp(maxSide, 5)};
    DrawFrame(picture, font, sizeAxis, 5, "board size in cells:");
    const int legend = kLeft + font.Width("board size in cells:", 16) + 14;
    picture.Text(font, legend, sizeAxis.top - 10, "width", 16, kWidthLine);
    picture.Text(font, legend + font.Width("width", 16) + 12, sizeAxis.top - 10, "height", 16, kHeightLine);
    DrawSeries(picture, sizeAxis, widths, kWidthLine, 0);
    // Drawn last, so the height line covers the width line where both are equal.
    DrawSeries(picture, sizeAxis, heights, kHeightLine, 0);
    return picture;
}

Picture DrawSheet(const std::vector<SheetTile>& tiles, const PictureFont& font) {
    constexpr int kColumns = 10, kTileW = 132, kTileH = 204, kGap = 8, kLabel = 24, kFoot = 18;
    const int count = static_cast<int>(tiles.size());
    const int columns = std::clamp(count, 1, kColumns);
    // 23 tiles need (23 + 9) / 10 = 3 rows. An empty list still gets one row and one column, which
    // keeps the picture size positive.
    const int rows = std::max((count + kColumns - 1) / kColumns, 1);
    Picture picture(kGap + columns * (kTileW + kGap), kGap + rows * (kTileH + kGap), kPaper);

    for (int t = 0; t < count; ++t) {
        const SheetTile& tile = tiles[static_cast<size_t>(t)];
        // Tile 12 is in column 2 of row 1: left = 8 + 2 * 140 = 288, top = 8 + 212 = 220.
        const int left = kGap + (t % kColumns) * (kTileW + kGap);
        const int top = kGap + (t / kColumns) * (kTileH + kGap);
        picture.Box(left, top, kTileW, kTileH, kTile);
        const std::string number = "#" + std::to_string(tile.index + 1);
        picture.Text(font, left + 6, top + 18, number, 17, kInk);
        picture.Text(font, left + 12 + font.Width(number, 17), top + 18,
                     "(" + std::to_string(tile.index) + ")", 12, kInk);

        // A missing level is tested first, so "unsolved" is kept for levels that exist but have no
        // score.
        const std::string foot = !tile.level  ? "broken"
                                 : tile.score ? "score " + std::to_string(*tile.score)
                                              : "unsolved";
        picture.Text(font, left + kTileW - 6 - font.Width(foot, 12), top + kTileH - 5, foot, 12,
                     tile.score ? kInk : kBroken);
        // The number and foot text are already drawn, so a broken level still takes its place in
        // the sheet.
        if (!tile.level) continue;

        // Whole pixels per cell, as large as the board area allows, centred.
        const GridPos size = tile.level->Size();
        const int areaW = kTileW - 8, areaH = kTileH - kLabel - kFoot;
        // The board area is 124 by 162 pixels. A 7x9 level gets min(17, 18) = 17 pixels per cell,
        // a board of 119 by 153; a side longer than the area still gets 1 pixel per cell.
        const int cell = std::max(1, std::min(areaW / size.x, areaH / size.y));
        const int boardLeft = left + (kTileW - cell * size.x) / 2;
        const int boardTop = top + kLabel + (areaH - cell * size.y) / 2;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // Row y = 0 is drawn at the bottom; the start dot below uses the same flip.
                const int px = boardLeft + x * cell, py = boardTop + (size.y - 1 - y) * cell;
                picture.Box(px, py, cell, cell, tile.level->IsFloor({x, y}) ? kFloor : kWall);
            }
        const GridPos s = tile.level->StartingPosition();
        // The dot grows with the cell, 6 pixels of radius for a cell of 17, but never goes below
        // 3.
        picture.Dot(boardLeft + s.x * cell + cell / 2, boardTop + (size.y - 1 - s.y) * cell + cell / 2,
                    std::max(3, cell * 3 / 8), kStart);
    }
    return picture;
}
