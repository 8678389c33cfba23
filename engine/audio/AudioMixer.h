#pragma once
// The mixer interface. AudioSystem calls Update once per frame on the main
// thread, after LateUpdate, with every live source of the scene. A mixer
// calls AdvanceFrame on each source (so IsPlaying ends on time in every host)
// and renders what it reads from AudioSource::State(); a device mixer copies
// those states here and mixes them on its own thread.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual void Update(const std::vector<AudioSource*>& sources, float unscaledDt) = 0;

    // Pauses all sound (focus loss): sources keep their state and do not advance.
    static void SetPaused(bool paused);
    static bool Paused();
};

// No device: only the playheads move.
class HeadlessAudioMixer : public AudioMixer {
public:
    void Update(const std::vector<AudioSource*>& sources, float unscaledDt) override;
};

class AudioSystem : public System {
public:
    explicit AudioSystem(std::shared_ptr<AudioMixer> mixer = std::make_shared<HeadlessAudioMixer>());
    void EndOfFrame(Scene& scene, float unscaledDt) override;
    AudioMixer& Mixer() { return *mixer_; }

private:
    std::shared_ptr<AudioMixer> mixer_;
    std::vector<AudioSource*> sources_;  // this frame's, kept to save an allocation a frame
};

}  // namespace engine
