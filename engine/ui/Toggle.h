#pragma once
// An on/off switch. A click flips it; every change of IsOn() fires
// onValueChanged with the new value, except SetIsOnWithoutNotify. The
// optional `graphic` (the check mark) is enabled exactly while it is on;
// the optional state objects (a switch's knob and label for each side) are
// active exactly while it is on, or off.

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    void SetStateObjects(SceneObject* whileOn, SceneObject* whileOff);

    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowState();

    Ref<Graphic> graphic_;
    ObjectRef whileOn_, whileOff_;
    bool isOn_ = true;
};

}  // namespace engine
