#pragma once
// The vibration switch over the stored setting "vibration".

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

class VibrationToggle : public engine::Component {
public:
    static constexpr const char* VIBRATION_KEY = "vibration";

    engine::Toggle* toggle = nullptr;  // authored; its value change calls Toggle()
    bool isActive = false;

    void Awake() override;
    void Toggle();
};
