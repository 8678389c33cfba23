#pragma once
// Layout groups place the active children of their element. They arrange
// in LateUpdate, so only while the component is enabled on an active
// object; a disabled group leaves the children where it last put them.
// Arrange() places them at once. Children are placed through
// RectTransform::PlaceInParent, keeping their own anchors and pivots.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    // Where the block of children sits inside the padded area.
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    void Arrange();
    void LateUpdate() override { Arrange(); }

protected:
    // Places `children` (active, with a RectTransform, in sibling order; never
    // empty) inside `area`, the group's element less its padding.
    virtual void Place(const std::vector<RectTransform*>& children, Vec2 area) = 0;
    // Offset of a block of `size` inside `area` by the alignment (x from
    // the left, y from the bottom).
    Vec2 AlignBlock(Vec2 area, Vec2 size) const;

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// A row, left to right, children keeping their sizes.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

protected:
    void Place(const std::vector<RectTransform*>& children, Vec2 area) override;

private:
    float spacing_ = 0;
};

// Cells of CellSize() in rows from the top-left, left to right; children
// are resized to the cell. The column count fits the width, unless a fixed
// column count is set.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { cellSize_ = s; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; }
    // 0 means as many columns as fit.
    int FixedColumnCount() const { return fixedColumns_; }
    void SetFixedColumnCount(int n) { fixedColumns_ = n < 0 ? 0 : n; }

protected:
    void Place(const std::vector<RectTransform*>& children, Vec2 area) override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    int fixedColumns_ = 0;
};

}  // namespace engine
