#pragma once
// The engine's mixer interface in front of the software mixer: each frame
// it moves the sources' playheads, as every host does, and keeps one voice
// per play of a source in step with the source's state. A clip not yet made
// is made here, on the main thread, when a voice of it starts (a host that
// makes its clips ahead, ClipRenderer, seldom leaves one). Sound is 2D; the
// spatial blend is not rendered.

#include <cstdint>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftMixer.h"

namespace engine {

class DeviceAudioMixer : public AudioMixer {
public:
    explicit DeviceAudioMixer(SoftMixer& mixer) : mixer_(mixer) {}
    void Update(const std::vector<AudioSource*>& sources, float unscaledDt) override;

private:
    struct Voice {
        SoftMixer::VoiceId id = 0;
        bool seen = false;
    };
    SoftMixer& mixer_;
    std::unordered_map<uint64_t, Voice> voices_;  // by the source's play id
};

}  // namespace engine
