#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRole.h"

namespace engine {
namespace {
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

Canvas::Canvas() : slot_(Live().size()) {
    MarkUIElement(kCanvasRole);
    Live().push_back(this);
}

// The last canvas moves into the freed slot; RootCanvases sorts anyway.
Canvas::~Canvas() {
    std::vector<Canvas*>& live = Live();
    live[slot_] = live.back();
    live[slot_]->slot_ = slot_;
    live.pop_back();
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : Live())
        if (c->IsActiveAndEnabled() && &c->scene() == &scene && RootOf(c->object()) == c) out.push_back(c);
    // A root is the first canvas on its object, so objects tell roots apart.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsBehindScene() != b->IsBehindScene()) return a->IsBehindScene();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->object().Serial() < b->object().Serial();
    });
    return out;
}

void Canvas::Awake() { RectTransform::Of(object()); }

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* top = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) top = c;
    return top;
}

}  // namespace engine
