#pragma once
// The authored audio settings: the music tracks, the game's named effect
// clips, the vibration lengths and the switches of the audio service.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Zandrel {

using AudioClipRef = std::shared_ptr<engine::AudioClip>;

struct Sounds {
    AudioClipRef buttonSound;
    AudioClipRef swipeAudioClip;
    AudioClipRef coinAudioClip;
    AudioClipRef keyAudioClip;
    AudioClipRef winAudioClip;
};

// Milliseconds.
struct Vibrations {
    int32_t shortVibration = 0;
    int32_t longVibration = 0;
};

struct AudioSettings {
    std::vector<AudioClipRef> musicAudioClips;
    Sounds sounds;
    Vibrations vibrations;
    bool isMusicEnabled = true;
    bool isAudioEnabled = true;
    bool isVibrationEnabled = true;
};

}  // namespace Zandrel
