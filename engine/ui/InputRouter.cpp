#include "engine/ui/InputRouter.h"

#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

bool TakesDrags(const Graphic* hit) {
    for (const SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && ComponentCast<DragHandler>(c.get())) return true;
    return false;
}

}  // namespace

InputRouter::HostAction InputRouter::Handle(const InputEvent& e) {
    switch (e.action) {
        case InputAction::PointerDown: ui_.PointerDown(e.position); break;
        case InputAction::PointerDrag: ui_.PointerDrag(e.position); break;
        case InputAction::PointerUp: ui_.PointerUp(e.position); break;
        case InputAction::Swipe: KeySwipe(e.direction); break;
        case InputAction::KeyDown: Platform::Current().PressKey(e.key); break;
        // The engine's frame takes the back action from the key (HostEngine).
        case InputAction::Back: Platform::Current().PressKey(Key::Escape); break;
        case InputAction::Screenshot: return HostAction::Screenshot;
        case InputAction::ToggleRecording: return HostAction::ToggleRecording;
        case InputAction::Quit: return HostAction::Quit;
        default: break;
    }
    return HostAction::None;
}

// A key swipe is the gesture a finger would make from the middle of the
// screen, and only where a swipe surface lies: on a screen of buttons it
// would otherwise press whatever sits in the middle.
void InputRouter::KeySwipe(Vec2 direction) {
    if (ui_.IsPressed()) return;  // the mouse is already mid-gesture
    const Vec2 centre{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
    if (!TakesDrags(UIInput::Raycast(scene_, centre))) return;
    const Vec2 end = centre + direction * KEY_SWIPE_PIXELS;
    ui_.PointerDown(centre);
    ui_.PointerDrag(centre + direction * (KEY_SWIPE_PIXELS * 0.5f));
    ui_.PointerDrag(end);
    ui_.PointerUp(end);
}

}  // namespace engine
