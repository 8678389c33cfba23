#pragma once
// A button: onClick fires when a press goes down and comes up on it while
// it is interactable. Its hit area is the raycast target graphic on its
// object or on its children (usually its Image).

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    // Fires onClick when interactable, as a real press would.
    void Press();
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
