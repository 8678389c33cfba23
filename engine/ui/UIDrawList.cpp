#include "engine/ui/UIDrawList.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct WalkState {
    RectTransform::Placement placement;
    float alpha = 1;
    bool raycasts = true;
};

void Walk(const Canvas& root, const SceneObject& o, WalkState state, bool isRoot, std::vector<UIDrawItem>& out) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    for (auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !canvas->Enabled()) return;
        if (auto* group = ComponentCast<CanvasGroup>(c.get()); group && group->Enabled()) {
            state.alpha *= group->Alpha();
            state.raycasts = state.raycasts && group->BlocksRaycasts();
        }
    }
    auto* rt = o.GetComponent<RectTransform>();
    if (isRoot)
        state.placement = RectTransform::CanvasPlacement(root);
    else if (rt)
        state.placement = rt->PlaceIn(state.placement);
    if (rt) {
        for (auto& c : o.Components()) {
            auto* g = ComponentCast<Graphic>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            out.push_back({&root, g, state.placement.screen, state.placement.scale, state.alpha,
                           state.raycasts && g->RaycastTarget()});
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
