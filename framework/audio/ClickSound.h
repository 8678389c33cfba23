#pragma once
// The press of a framework button: the authored button sound at full
// volume percentage and pitch 1.

#include "framework/audio/AudioController.h"

namespace Zandrel {

inline void PlayClickSound() {
    if (const AudioSettings* settings = AudioController::AudioSettings())
        AudioController::PlaySound(settings->sounds.buttonSound, 1, 1);
}

}  // namespace Zandrel
