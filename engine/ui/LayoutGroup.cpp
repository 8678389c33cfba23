/*
 * Positions child rectangles in a row or a grid inside their parent's padded area. Arrange gathers
 * the eligible children and hands them to the subclass's Place, which measures the whole block,
 * aligns it through AlignBlock and then sets each child with PlaceInParent. Coordinates start at
 * the parent's bottom-left with y upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Fractions of the free space left of / below the block.
Vec2 AlignmentFactors(TextAnchor a) {
    // Relies on the anchors being numbered in rows of three from the upper left: 0 gives (0, 1), 4
    // gives (0.5, 0.5), 8 gives (1, 0).
    const int i = static_cast<int>(a);
    const float x = static_cast<float>(i % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(i / 3) * 0.5f;
    return {x, y};
}

}  // namespace

void LayoutGroup::Arrange() {
    auto* own = object().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children()) {
        SceneObject& o = child->object();
        if (!o.ActiveSelf() || o.IsDestroyed()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) children.push_back(rt);
    }
    // Place counts on at least one child, for its gap count and its column clamp.
    if (children.empty()) return;
    const Vec2 size = own->Size();
    Place(children, {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom});
}

// A block larger than the area gives a negative offset: 140 in 100, centred, starts at -20 and
// spills equally on both sides.
Vec2 LayoutGroup::AlignBlock(Vec2 area, Vec2 size) const {
    const Vec2 f = AlignmentFactors(alignment_);
    return {(area.x - size.x) * f.x, (area.y - size.y) * f.y};
}

void HorizontalLayoutGroup::Place(const std::vector<RectTransform*>& children, Vec2 area) {
    const RectOffset pad = Padding();

    std::vector<Vec2> sizes;
    float width = 0, height = 0;
    for (RectTransform* c : children) {
        sizes.push_back(c->Size());
        width += sizes.back().x;
        height = std::max(height, sizes.back().y);
    }
    width += spacing_ * static_cast<float>(children.size() - 1);
    const Vec2 offset = AlignBlock(area, {width, height});
    const float rowY = AlignmentFactors(ChildAlignment()).y;

    float x = pad.left + offset.x;
    for (size_t i = 0; i < children.size(); ++i) {
        // Shorter children follow the same vertical alignment within the row's height.
        const float y = pad.bottom + offset.y + (height - sizes[i].y) * rowY;
        children[i]->PlaceInParent({x, y, sizes[i].x, sizes[i].y});
        x += sizes[i].x + spacing_;
    }
}

void GridLayoutGroup::Place(const std::vector<RectTransform*>& children, Vec2 area) {
    const RectOffset pad = Padding();
    const int n = static_cast<int>(children.size());

    int columns = fixedColumns_;
    if (columns <= 0) {
        const float step = cellSize_.x + spacing_.x;
        // The last column needs no gap after it, hence the added spacing: width 320, cells 100 and
        // spacing 10 give 330 / 110 = 3.
        columns = step > 0 ? static_cast<int>(std::floor((area.x + spacing_.x) / step)) : n;
    }
    columns = std::clamp(columns, 1, n);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (n + columns - 1) / columns;
    const Vec2 block{static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                     static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    const Vec2 offset = AlignBlock(area, block);
    const float left = pad.left + offset.x;
    const float top = pad.bottom + offset.y + block.y;

    for (int i = 0; i < n; ++i) {
        const int col = i % columns, row = i / columns;
        const float x = left + static_cast<float>(col) * (cellSize_.x + spacing_.x);
        // Rows go down from the top edge; the last term moves from a cell's top to its bottom.
        const float y = top - static_cast<float>(row) * (cellSize_.y + spacing_.y) - cellSize_.y;
        children[static_cast<size_t>(i)]->PlaceInParent({x, y, cellSize_.x, cellSize_.y});
    }
}

}  // namespace engine
