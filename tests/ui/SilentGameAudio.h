#pragma once
// Every game sound as a short silent clip named after its cue ("button",
// "swipe", "coin", "key", "win"), one silent tune, and vibrations of 25 and
// 80 ms: what the audio service needs for tests to see which cue played.

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioSettings.h"

inline std::shared_ptr<const Zandrel::AudioSettings> SilentGameAudio() {
    auto settings = std::make_shared<Zandrel::AudioSettings>();
    for (auto [field, name] : {std::pair{&Zandrel::Sounds::buttonSound, "button"},
                               {&Zandrel::Sounds::swipeAudioClip, "swipe"},
                               {&Zandrel::Sounds::coinAudioClip, "coin"},
                               {&Zandrel::Sounds::keyAudioClip, "key"},
                               {&Zandrel::Sounds::winAudioClip, "win"}})
        settings->sounds.*field = engine::AudioClip::Silent(name, 0.2);
    settings->musicAudioClips = {engine::AudioClip::Silent("tune", 3.0)};
    settings->vibrations = {25, 80};
    return settings;
}
