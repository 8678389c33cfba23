/*
 * Keeps the flag and what is shown in step: a new value or a new target runs ShowState, and a
 * click goes through SetIsOn so that listeners hear of it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The visuals change before the event fires, so listeners already see the new state.
    ShowState();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowState();
}

void Toggle::SetStateObjects(SceneObject* whileOn, SceneObject* whileOff) {
    whileOn_ = ObjectRef(whileOn);
    whileOff_ = ObjectRef(whileOff);
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
    if (whileOn_) whileOn_->SetActive(isOn_);
    if (whileOff_) whileOff_->SetActive(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
