#pragma once
// The column's vibration switch over the stored setting "vibration". That
// setting lives in the game's settings store, above this layer: the game
// binds it here. Unbound, it is kept in memory from true.

#include <functional>

#include "framework/settings/SettingsToggleButton.h"

namespace Zandrel {

class SettingsVibrationToggleButton : public SettingsToggleButton {
public:
    static void BindSetting(std::function<bool()> get, std::function<void(bool)> set);

    bool IsActive() override;

protected:
    bool ReadSetting() override;
    void WriteSetting(bool on) override;
};

}  // namespace Zandrel
