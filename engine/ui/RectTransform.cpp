/*
 * Resolves anchors, pivot, size delta and the transform's local position and scale into
 * rectangles, anew on each request. Place climbs to the nearest ancestor with a RectTransform or a
 * root canvas, and PlaceIn applies the element's own settings on the way back down, carrying a
 * pixel rectangle and a pixels-per-unit scale. PlaceInParent works in reverse, from a wanted
 * rectangle to size delta and position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// A zero scale yields size 0 instead of a division by zero.
Vec2 Div(Vec2 a, Vec2 b) { return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// A placement's size in its own units.
Vec2 UnitSize(const RectTransform::Placement& p) {
    return Div(p.screen.Size(), p.scale);
}

RectTransform::Placement ScreenPlacement() {
    return {{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, {1, 1}};
}

// The root canvas on `object` itself, if it is one.
const Canvas* RootCanvasOn(const SceneObject& object) {
    // A canvas nested under another fails this test and is placed like an ordinary element.
    const Canvas* own = object.GetComponent<Canvas>();
    return own && Canvas::RootOf(object) == own ? own : nullptr;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec3 p = transform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 local = transform().LocalPosition();
    // The depth is kept, as anchored positions cover only x and y.
    transform().SetLocalPosition({p.x, p.y, local.z});
}

RectTransform::Placement RectTransform::CanvasPlacement(const Canvas& canvas) {
    Placement p = ScreenPlacement();
    const auto* scaler = canvas.object().GetComponent<CanvasScaler>();
    if (scaler && scaler->Enabled()) {
        // A scale of 2 on a 1600x1200 screen leaves the canvas 800x600 units.
        const float s = scaler->ScaleFactor();
        p.scale = {s, s};
    }
    return p;
}

RectTransform* RectTransform::ParentRectTransform() const {
    for (const SceneObject* o = object().Parent(); o; o = o->Parent())
        if (auto* rt = o->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

RectTransform::Placement RectTransform::Place() const {
    // A root canvas fills the screen whatever its own anchors and size say.
    if (const Canvas* root = RootCanvasOn(object())) return CanvasPlacement(*root);
    for (const SceneObject* o = object().Parent(); o; o = o->Parent()) {
        if (auto* rt = o->GetComponent<RectTransform>()) return PlaceIn(rt->Place());
        // Reached for a root canvas object that has no RectTransform of its own.
        if (const Canvas* root = RootCanvasOn(*o)) return PlaceIn(CanvasPlacement(*root));
    }
    return PlaceIn(ScreenPlacement());
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    if (const Canvas* root = RootCanvasOn(object())) return CanvasPlacement(*root);
    const Vec2 parentSize = UnitSize(parent);
    // Separated anchors stretch with the parent: anchors 0 to 1 in 800 units with a delta of -20
    // give 780.
    const Vec2 size = Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
    const Vec3 local = transform().LocalScale();
    const Vec2 scale = Mul(parent.scale, {local.x, local.y});
    const Vec2 reference = parent.screen.Min() + Mul(parent.screen.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
    // The offset uses the parent's scale, so an element's own scale grows it around a fixed pivot.
    // In a 1600x1200 pixel parent at scale 2, centred anchors and position (10, 0) put the pivot
    // at (820, 600).
    const Vec2 pivotAt = reference + Mul(AnchoredPosition(), parent.scale);
    const Vec2 screenSize = Mul(size, scale);
    const Vec2 min = pivotAt - Mul(screenSize, pivot_);
    return {{min.x, min.y, screenSize.x, screenSize.y}, scale};
}

Vec2 RectTransform::ParentSize() const {
    for (const SceneObject* o = object().Parent(); o; o = o->Parent()) {
        if (auto* rt = o->GetComponent<RectTransform>()) return rt->Size();
        if (const Canvas* root = RootCanvasOn(*o)) return UnitSize(CanvasPlacement(*root));
    }
    return ScreenPlacement().screen.Size();
}

Rect RectTransform::LocalRect() const {
    const Canvas* root = RootCanvasOn(object());
    const Vec2 size =
        root ? UnitSize(CanvasPlacement(*root)) : Mul(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
    // The origin is the pivot: 100x40 with a centred pivot starts at (-50, -20).
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const { return Place().screen; }

Vec2 RectTransform::ScreenScale() const { return Place().scale; }

// The rectangle is in parent units from the parent's bottom-left corner.
void RectTransform::PlaceInParent(Rect rect) {
    const Vec2 parentSize = ParentSize();
    sizeDelta_ = rect.Size() - Mul(anchorMax_ - anchorMin_, parentSize);
    const Vec2 pivotAt = rect.Min() + Mul(rect.Size(), pivot_);
    // Anchors and pivot stay as they are, so the position absorbs the difference: a pivot at (60,
    // 520) with both anchors at (0, 1) of an 800x600 parent becomes (60, -80).
    const Vec2 reference = Mul(parentSize, Lerp(anchorMin_, anchorMax_, pivot_));
    SetAnchoredPosition(pivotAt - reference);
}

}  // namespace engine
