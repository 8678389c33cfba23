/*
 * Finds the graphic under a pointer and carries one gesture from down to up. PointerDown looks up
 * the handlers for the whole gesture and stores them; later events reuse them, checking each time
 * that they are still live. Raycasts read the shared draw list from its end, so the first match is
 * the one drawn on top.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/Scene.h"
#include "engine/ui/ScreenLayer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

// The nearest enabled component implementing H, on `from` or above it.
template <class H>
Component* FindHandler(SceneObject* from) {
    // Gives back the Component and not the H, so the result can be stored in a Ref and compared by
    // identity at the up. A null start, when nothing was hit, gives null.
    for (SceneObject* o = from; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && ComponentCast<H>(c.get())) return c.get();
    return nullptr;
}

template <class H>
H* Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? ComponentCast<H>(c) : nullptr;
}

SceneObject* HitObject(const Scene& scene, Vec2 position) {
    Graphic* g = UIInput::Raycast(scene, position);
    return g ? &g->object() : nullptr;
}

}  // namespace

std::vector<Graphic*> UIInput::RaycastAll(const Scene& scene, Vec2 position) {
    const std::vector<UIDrawItem>& items = UIDrawListOf(scene);
    const PressableScreens pressable(scene);
    std::vector<Graphic*> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->raycastable && it->hitRect.Contains(position) && pressable.Takes(it->graphic->object()))
            hits.push_back(it->graphic);
    return hits;
}

Graphic* UIInput::Raycast(const Scene& scene, Vec2 position) {
    // RaycastAll's first hit, without making the list: every pointer event asks.
    const std::vector<UIDrawItem>& items = UIDrawListOf(scene);
    const PressableScreens pressable(scene);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->raycastable && it->hitRect.Contains(position) && pressable.Takes(it->graphic->object()))
            return it->graphic;
    return nullptr;
}

// Also moves lastPosition_ on, so it is called once per event; a second call at the same position
// would report a delta of zero.
PointerEventData UIInput::MakeEvent(Vec2 position, SceneObject* hit) {
    PointerEventData e;
    e.position = position;
    e.pressPosition = pressPosition_;
    e.delta = position - lastPosition_;
    e.hit = hit;
    lastPosition_ = position;
    return e;
}

void UIInput::PointerDown(Vec2 position) {
    // A down without the previous up (a lost touch) ends that gesture first.
    if (pressed_) PointerUp(lastPosition_);
    SceneObject* hit = HitObject(*scene_, position);
    // All four handlers are settled before any of them is called, since OnPointerDown may change
    // the UI under the pointer.
    downHit_ = hit;
    downHandler_ = FindHandler<PointerDownHandler>(hit);
    dragHandler_ = FindHandler<DragHandler>(hit);
    upHandler_ = FindHandler<PointerUpHandler>(hit);
    clickHandler_ = FindHandler<PointerClickHandler>(hit);
    pressed_ = true;
    pressPosition_ = position;
    // Set before MakeEvent so that a down reports no movement, whatever the last gesture left
    // here.
    lastPosition_ = position;
    PointerEventData e = MakeEvent(position, hit);
    if (auto* h = Live<PointerDownHandler>(downHandler_)) h->OnPointerDown(e);
}

void UIInput::PointerDrag(Vec2 position) {
    if (!pressed_) return;
    PointerEventData e = MakeEvent(position, HitObject(*scene_, position));
    if (auto* h = Live<DragHandler>(dragHandler_)) h->OnDrag(e);
}

void UIInput::PointerUp(Vec2 position) {
    if (!pressed_) return;
    // Cleared before the handlers run, so one that calls PointerUp again returns at once.
    pressed_ = false;
    SceneObject* hit = HitObject(*scene_, position);
    PointerEventData e = MakeEvent(position, hit);
    if (auto* h = Live<PointerUpHandler>(upHandler_)) h->OnPointerUp(e);
    // The up handler may have changed the UI: look again before clicking.
    SceneObject* hitNow = HitObject(*scene_, position);
    auto* h = Live<PointerClickHandler>(clickHandler_);
    // Pressing at (100, 100) and lifting at (100, 120) travels 20 pixels, over the limit of 16.
    // That drops the click only when another component holds the up handler; a widget that handles
    // both still gets its click.
    const bool swiped = (position - pressPosition_).Magnitude() > CLICK_SLOP && upHandler_ &&
                        upHandler_.Get() != clickHandler_.Get();
    // Testing h first keeps two missing click handlers, both null, from counting as a match.
    if (h && !swiped && FindHandler<PointerClickHandler>(hitNow) == clickHandler_.Get()) {
        e.hit = hitNow;
        h->OnPointerClick(e);
    }
}

}  // namespace engine
