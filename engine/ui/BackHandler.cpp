#include "engine/ui/BackHandler.h"

#include <unordered_set>

#include "engine/core/Scene.h"
#include "engine/ui/ScreenLayer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

bool DispatchBack(const Scene& scene) {
    // An open screen takes it whatever it does with it: nothing under it hears.
    if (ScreenLayer* top = TopScreen(scene)) {
        top->OnBack();
        return true;
    }
    // A copy: a handler may change the UI and so the shared list.
    const std::vector<UIDrawItem> items = UIDrawListOf(scene);
    std::unordered_set<const Component*> asked;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        for (SceneObject* o = &it->graphic->object(); o; o = o->Parent()) {
            for (auto& c : o->Components()) {
                auto* handler = ComponentCast<BackHandler>(c.get());
                // A screen takes it only while open, from the stack.
                if (!handler || ComponentCast<ScreenLayer>(c.get())) continue;
                if (!c->IsActiveAndEnabled() || !asked.insert(c.get()).second) continue;
                if (handler->OnBack()) return true;
            }
        }
    }
    return false;
}

}  // namespace engine
