#pragma once
// The sound switch: on for any stored volume above 0, as the settings
// column's switch; switching it stores 1 or 0 and applies it to the music
// and the playing sounds at once.

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

class AudioToggle : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;  // authored; its value change calls Toggle()
    bool isActive = false;

    void Awake() override { Refresh(); }
    void Toggle();
    // Shows the stored setting again (it may have been switched elsewhere: the settings column).
    void Refresh();
};
