#pragma once
// Routes one pointer's down, drag and up to the UI of a scene. Hosts feed
// it screen pixels with the origin at the bottom-left and y upwards (flip
// a window's top-left mouse coordinates first).
//
// A press goes to the top-most raycast target under the pointer: canvases
// with the higher sorting order first, then, inside a canvas, later
// siblings and children over earlier ones (the reverse of drawing order).
// Targets under a disabled canvas or a group that does not block raycasts
// are skipped, and so are those outside the screens on top (ScreenLayer.h).
// Each event goes to the nearest component, on the hit object or above it,
// that implements the matching handler:
//  - PointerDown: the handler over the hit at the down.
//  - Drag and PointerUp: the handlers over the down's hit, wherever the
//    pointer is now, for the rest of the gesture.
//  - PointerClick: after the up, when the click handler over the hit at
//    the up is the same as the one over the down's hit, unless the pointer
//    travelled more than CLICK_SLOP pixels and a lift handler of its own
//    (a swipe area around the widget) took the up: that was a swipe.
// Handlers that were destroyed or disabled meanwhile receive nothing.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Scene;

class UIInput {
public:
    static constexpr float CLICK_SLOP = 16;

    explicit UIInput(Scene& scene) : scene_(&scene) {}

    void PointerDown(Vec2 position);
    void PointerDrag(Vec2 position);
    void PointerUp(Vec2 position);
    bool IsPressed() const { return pressed_; }
    // The object whose raycast target took the current (or last) down.
    SceneObject* PressedObject() const { return downHit_.Get(); }

    // Raycast targets under `position`, the top-most first.
    static std::vector<Graphic*> RaycastAll(const Scene& scene, Vec2 position);
    // The top-most one, or nullptr.
    static Graphic* Raycast(const Scene& scene, Vec2 position);

private:
    PointerEventData MakeEvent(Vec2 position, SceneObject* hit);

    Scene* scene_;
    ObjectRef downHit_;
    Ref<Component> downHandler_;
    Ref<Component> dragHandler_;
    Ref<Component> upHandler_;
    Ref<Component> clickHandler_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool pressed_ = false;
};

}  // namespace engine
