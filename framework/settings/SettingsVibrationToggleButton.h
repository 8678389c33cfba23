#pragma once
// The column's vibration switch over the stored setting "vibration". That
// setting lives in the game's settings store, above this layer: the scene's
// builder binds it here. Unbound, it is kept in memory from true.

#include "framework/BoundSetting.h"
#include "framework/settings/SettingsToggleButton.h"

namespace Zandrel {

class SettingsVibrationToggleButton : public SettingsToggleButton {
public:
    BoundSetting<bool> setting{true};

    bool IsActive() override;

protected:
    bool ReadSetting() override;
    void WriteSetting(bool on) override;
};

}  // namespace Zandrel
