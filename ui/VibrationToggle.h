#pragma once
// The vibration switch over the stored setting "vibration", which the game
// sounds own.

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

class VibrationToggle : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;  // authored; its value change calls Toggle()
    bool isActive = false;

    void Awake() override { Refresh(); }
    void Toggle();
    // Shows the stored setting again (it may have been switched elsewhere: the settings column).
    void Refresh();
};
