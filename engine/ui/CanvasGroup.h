#pragma once
// Group settings for a UI subtree. Alphas of all enabled groups on an
// element and its ancestors multiply; any such group that is not
// interactable makes the buttons and toggles below it stop reacting; any
// that does not block raycasts lets the pointer pass through its subtree.

#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRole.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() { MarkUIElement(kCanvasGroupRole); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float a) {
        alpha_ = Mathf::Clamp01(a);
        UIChanges::Note();
    }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) {
        blocksRaycasts_ = on;
        UIChanges::Note();
    }

    // Combined over `object` and its ancestors. The UI draw list works out
    // alpha and raycasts for every element on its own walk down the tree.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
