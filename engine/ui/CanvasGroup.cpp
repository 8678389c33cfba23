#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Calls f on every enabled group on `object` and its ancestors; stops
// early when f returns false.
template <class F>
void ForEachGroup(const SceneObject& object, F&& f) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->Enabled() && !g->IsDestroyed())
                if (!f(*g)) return;
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

}  // namespace engine
