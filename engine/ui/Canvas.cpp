#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && RootOf(c->object()) == c) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsBehindScene() != b->IsBehindScene()) return a->IsBehindScene();
        return a->SortingOrder() < b->SortingOrder();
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
