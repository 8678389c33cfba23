#include "ui/VibrationToggle.h"

#include "engine/ui/Toggle.h"
#include "game/GameSettingsPrefs.h"

using Zandrel::GameSettingsPrefs;

void VibrationToggle::Awake() {
    isActive = GameSettingsPrefs::Get<bool>(VIBRATION_KEY);
    toggle->SetIsOnWithoutNotify(isActive);
}

void VibrationToggle::Toggle() {
    isActive = toggle->IsOn();
    GameSettingsPrefs::Set(VIBRATION_KEY, isActive);
}
