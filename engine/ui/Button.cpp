/*
 * Pointer clicks and direct calls share one path, which checks interactability first.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
