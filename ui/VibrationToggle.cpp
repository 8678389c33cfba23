/*
 * Refresh loads the stored setting into the toggle without notifying, so that Toggle() does not
 * store it again.
 */
#include "ui/VibrationToggle.h"

#include "engine/ui/Toggle.h"
#include "ui/GameAudioController.h"

void VibrationToggle::Refresh() {
    isActive = GameAudioController::VibrationEnabled();
    toggle->SetIsOnWithoutNotify(isActive);
}

void VibrationToggle::Toggle() {
    isActive = toggle->IsOn();
    GameAudioController::SetVibrationEnabled(isActive);
}
