/*
 * Flattens each root canvas's tree of objects into a list of graphics with their screen
 * rectangles, hit areas and inherited alpha. Walk goes depth first and adds an object's own
 * graphics before those of its children, which puts children on top. UIDrawListOf keeps the last
 * list and rebuilds it when the scene or the change count differs.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRole.h"

namespace engine {
namespace {

// What an object hands down to its children. It is passed by value, so a group's alpha or blocking
// reaches its own subtree and not its siblings.
struct WalkState {
    RectTransform::Placement placement;
    float alpha = 1;
    bool raycasts = true;
};

void Walk(const Canvas& root, const SceneObject& o, WalkState state, bool isRoot, std::vector<UIDrawItem>& out) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    // The roles stand in for casts: the walk meets every UI object each build.
    const RectTransform* rt = nullptr;
    uint8_t roles = 0;
    // Reads all the components before any graphic is added, because a canvas group may come after
    // the graphic it fades. A disabled canvas drops the whole subtree, while a disabled group
    // merely has no effect.
    for (auto& c : o.Components()) {
        const uint8_t role = c->UIRoles();
        if (!role || c->IsDestroyed()) continue;
        roles |= role;
        if ((role & kCanvasRole) && !c->Enabled()) return;
        if ((role & kCanvasGroupRole) && c->Enabled()) {
            const auto& group = static_cast<const CanvasGroup&>(*c);
            state.alpha *= group.Alpha();
            state.raycasts = state.raycasts && group.BlocksRaycasts();
        }
        if ((role & kRectTransformRole) && !rt) rt = static_cast<const RectTransform*>(c.get());
    }
    // A root takes its placement from the canvas itself. An object without a RectTransform passes
    // its parent's placement on unchanged.
    if (isRoot)
        state.placement = RectTransform::CanvasPlacement(root);
    else if (rt)
        state.placement = rt->PlaceIn(state.placement);
    if (rt && (roles & kGraphicRole)) {
        for (auto& c : o.Components()) {
            if (!(c->UIRoles() & kGraphicRole) || !c->IsActiveAndEnabled()) continue;
            auto* g = static_cast<Graphic*>(c.get());
            const Rect& r = state.placement.screen;
            const Vec2 s = state.placement.scale;
            const RaycastPadding& p = g->Padding();
            // Padding grows the hit area outwards in scaled units: a left padding of 10 at scale 2
            // moves the edge 20 pixels left.
            Rect hit{r.x - p.left * s.x, r.y - p.bottom * s.y, r.width + (p.left + p.right) * s.x,
                     r.height + (p.bottom + p.top) * s.y};
            const Vec2 least{g->MinHitSize().x * s.x, g->MinHitSize().y * s.y};
            // Grows a small hit area evenly about its centre: 60 pixels wide with a least width of
            // 72 moves 6 to the left and ends 6 further right.
            if (hit.width < least.x) {
                hit.x -= (least.x - hit.width) / 2;
                hit.width = least.x;
            }
            if (hit.height < least.y) {
                hit.y -= (least.y - hit.height) / 2;
                hit.height = least.y;
            }
            out.push_back({&root, g, r, hit, s, state.alpha, state.raycasts && g->RaycastTarget()});
        }
    }
    for (const Transform* child : o.transform().Children()) Walk(root, child->object(), state, false, out);
}

}  // namespace

std::vector<UIDrawItem> BuildUIDrawList(const Scene& scene) {
    std::vector<UIDrawItem> out;
    for (const Canvas* canvas : Canvas::RootCanvases(scene)) Walk(*canvas, canvas->object(), {}, true, out);
    return out;
}

const std::vector<UIDrawItem>& UIDrawListOf(const Scene& scene) {
    // Scenes note their making and ending, so a new scene at a freed one's
    // address never finds the old list.
    static struct {
        const Scene* scene = nullptr;
        uint64_t changes = 0;
        std::vector<UIDrawItem> items;
    } cache;
    if (cache.scene != &scene || cache.changes != UIChanges::Count()) {
        cache.items = BuildUIDrawList(scene);
        cache.scene = &scene;
        cache.changes = UIChanges::Count();
    }
    return cache.items;
}

}  // namespace engine
