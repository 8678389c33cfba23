#include "engine/ui/BackHandler.h"

#include <unordered_set>

#include "engine/core/Scene.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

bool DispatchBack(const Scene& scene) {
    // A copy: a handler may change the UI and so the shared list.
    const std::vector<UIDrawItem> items = UIDrawListOf(scene);
    std::unordered_set<const Component*> asked;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        for (SceneObject* o = &it->graphic->object(); o; o = o->Parent()) {
            for (auto& c : o->Components()) {
                auto* handler = ComponentCast<BackHandler>(c.get());
                if (!handler || !c->IsActiveAndEnabled() || !asked.insert(c.get()).second) continue;
                if (handler->OnBack()) return true;
            }
        }
    }
    return false;
}

}  // namespace engine
