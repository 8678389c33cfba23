/*
 * A widget answers presses only when its own flag, its enabled state and the canvas groups all
 * agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

}  // namespace engine
