#pragma once
// The column's sound switch over the stored volume "volume": on for any
// volume above 0, as the settings window's switch; switching stores 1 or 0
// and has the audio service apply it at once. The setting lives in the
// game's settings store, above this layer: the scene's builder binds it
// here. Unbound, it is kept in memory from 1.

#include "framework/BoundSetting.h"
#include "framework/audio/AudioController.h"
#include "framework/settings/SettingsToggleButton.h"

namespace Zandrel {

class SettingsSoundToggleButton : public SettingsToggleButton {
public:
    BoundSetting<float> volume{1};

    bool IsActive() override { return AudioController::IsAudioModuleEnabled(); }

protected:
    bool ReadSetting() override { return volume.Get() > 0; }
    void WriteSetting(bool on) override {
        volume.Set(on ? 1.0f : 0.0f);
        AudioController::SetVolume(on ? 1.0f : 0.0f);
    }
};

}  // namespace Zandrel
