#pragma once
// Base of the widgets a player presses (Button, Toggle).

#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled on an active object, and no canvas group above
    // says otherwise.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
