#pragma once
// The layout rectangle of a UI element, placed inside its parent's
// rectangle. Screen pixels have their origin at the bottom-left, y upwards.
//
// Anchors are fractions of the parent rectangle; the element's size is the
// anchors' span of the parent plus `SizeDelta()`. `AnchoredPosition()` is
// the offset of the element's pivot from the anchors' reference point (the
// point between the anchors picked out by the pivot). It is stored as the
// transform's local position x and y, so moving one moves the other.
// The transform's local scale scales the element (and its children) about
// its pivot; rotation plays no part in the rectangle.
//
// An element's rectangle comes from the nearest ancestor with a
// RectTransform. The top of the chain is a root Canvas: its rectangle is
// the whole screen, in canvas units of 1 / scale pixels, where the scale
// comes from a CanvasScaler on the canvas (1 without one); the canvas's
// own anchors, size and position are not used. Elements with no canvas
// above them are placed in the screen at scale 1.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/UIChanges.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIRole.h"

namespace engine {

class Canvas;
class SceneObject;

class RectTransform : public Component {
public:
    RectTransform() { MarkUIElement(kRectTransformRole); }

    // The RectTransform of `object`, added when it has none.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 a) {
        anchorMin_ = a;
        UIChanges::Note();
    }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 a) {
        anchorMax_ = a;
        UIChanges::Note();
    }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        UIChanges::Note();
    }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) {
        pivot_ = p;
        UIChanges::Note();
    }
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) {
        sizeDelta_ = s;
        UIChanges::Note();
    }

    // The element in its own units, relative to its pivot: x, y are
    // -size * pivot.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // The element on the screen, in pixels.
    Rect ScreenRect() const;
    // Screen pixels per unit of this element's own space (canvas scale
    // times every local scale from the canvas down to and including it).
    Vec2 ScreenScale() const;

    // The parent's size in the parent's own units (the screen at scale 1
    // when there is no parent rectangle); what layouts place children in.
    Vec2 ParentSize() const;
    // Moves and sizes the element to `rect`, given in the parent's units
    // relative to the parent's bottom-left corner, keeping its anchors.
    void PlaceInParent(Rect rect);

    // Nearest ancestor RectTransform, or nullptr.
    RectTransform* ParentRectTransform() const;

    // Where an element sits on the screen: its rectangle in pixels and the
    // pixels per unit of its own space.
    struct Placement {
        Rect screen;
        Vec2 scale{1, 1};
    };
    // This element placed inside a parent placed at `parent`.
    Placement PlaceIn(const Placement& parent) const;
    // From the canvas (or screen) down to this element.
    Placement Place() const;
    // A root canvas: the whole screen at the canvas's scale factor.
    static Placement CanvasPlacement(const Canvas& canvas);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
