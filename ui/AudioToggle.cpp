/*
 * Carries the switch's state to and from AudioController; Refresh sets it without notifying, so
 * showing the setting never stores it.
 */
#include "ui/AudioToggle.h"

#include "engine/ui/Toggle.h"
#include "framework/audio/AudioController.h"

void AudioToggle::Refresh() {
    isActive = Zandrel::AudioController::GetVolume() == 1.0f;
    toggle->SetIsOnWithoutNotify(isActive);
}

void AudioToggle::Toggle() {
    isActive = toggle->IsOn();
    Zandrel::AudioController::SetVolume(isActive ? 1.0f : 0.0f);
}
