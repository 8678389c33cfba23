#pragma once
// Where a host's input goes in the engine: pointer events to the UI's
// pointer routing, arrow keys and WASD as a swipe gesture, the back action
// as the Escape key (the engine's frame hands it to the top-most screen), key presses to the current platform's keys-down
// list. Knows the scene, not the window.

#include "engine/core/Scene.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/UIInput.h"

namespace engine {

class InputRouter {
public:
    // Long enough for any swipe threshold, short enough to stay on a phone screen.
    static constexpr float KEY_SWIPE_PIXELS = 120;

    enum class HostAction { None, Quit, Screenshot, ToggleRecording };

    explicit InputRouter(Scene& scene) : scene_(scene), ui_(scene) {}

    HostAction Handle(const InputEvent& event);
    // The pointer routing the pointer events take.
    UIInput& Pointer() { return ui_; }

private:
    void KeySwipe(Vec2 direction);

    Scene& scene_;
    UIInput ui_;
};

}  // namespace engine
