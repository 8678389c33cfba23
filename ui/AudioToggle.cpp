/*
 * Keeps the sound switch and the stored volume in step; Refresh sets the switch without notifying,
 * so a stored 0.4 is not overwritten with 1.
 */
#include "ui/AudioToggle.h"

#include "engine/ui/Toggle.h"
#include "ui/GameAudioController.h"

void AudioToggle::Refresh() {
    isActive = GameAudioController::SoundVolume() > 0;
    toggle->SetIsOnWithoutNotify(isActive);
}

void AudioToggle::Toggle() {
    isActive = toggle->IsOn();
    GameAudioController::SetSoundVolume(isActive ? 1.0f : 0.0f);
}
