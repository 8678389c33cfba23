#pragma once
// What a host's input means, before the engine acts on it: the desktop
// turns SDL events into these, a phone host would turn its touches and
// keys into the same. Pointer positions are pixels with y pointing up.

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

namespace engine {

enum class InputAction {
    PointerDown,
    PointerDrag,
    PointerUp,
    Swipe,        // arrow keys / WASD; `direction` is a unit screen vector
    KeyDown,      // a press of a key the engine names; `key` says which
    Back,         // Esc / the phone's back key
    Screenshot,   // F12
    ToggleRecording,  // F9: a recording of the session is started, or stopped and written
    Quit,
    FocusLost,
    FocusGained,
    Minimized,    // minimised or hidden
    Restored,     // shown again
    Resized,
};

struct InputEvent {
    InputAction action = InputAction::Quit;
    Vec2 position;   // pointer events, pixels, y up
    Vec2 direction;  // Swipe
    Key key{};       // KeyDown

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
