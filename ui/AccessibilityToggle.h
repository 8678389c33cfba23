#pragma once
// A switch of the settings window over one of the accessibility settings
// (framework/access/Accessibility.h): colour-blind mode, reduced motion,
// larger text.

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

class AccessibilityToggle : public engine::Component {
public:
    enum class Setting { ColourBlind, ReducedMotion, LargeText };

    engine::Toggle* toggle = nullptr;  // authored; its value change calls Toggle()
    Setting setting = Setting::ColourBlind;
    bool isActive = false;

    void Awake() override { Refresh(); }
    void Toggle();
    // Shows the stored setting again.
    void Refresh();
};
