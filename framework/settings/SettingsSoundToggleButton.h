#pragma once
// The column's sound switch over the stored volume: on for any volume but 0;
// switching stores 1 or 0 through the audio service.

#include "framework/audio/AudioController.h"
#include "framework/settings/SettingsToggleButton.h"

namespace Zandrel {

class SettingsSoundToggleButton : public SettingsToggleButton {
public:
    bool IsActive() override { return AudioController::IsAudioModuleEnabled(); }

protected:
    bool ReadSetting() override { return AudioController::GetVolume() != 0; }
    void WriteSetting(bool on) override { AudioController::SetVolume(on ? 1.0f : 0.0f); }
};

}  // namespace Zandrel
