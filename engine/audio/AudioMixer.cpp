/*
 * Gathers a scene's audio sources afresh at the end of each frame and hands them to the mixer; the
 * headless one advances their playheads unless the shared pause flag is set.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {
bool g_paused = false;
}

void AudioMixer::SetPaused(bool paused) { g_paused = paused; }
bool AudioMixer::Paused() { return g_paused; }

void HeadlessAudioMixer::Update(const std::vector<AudioSource*>& sources, float unscaledDt) {
    if (Paused()) return;
    for (AudioSource* s : sources) s->AdvanceFrame(unscaledDt);
}

// A null mixer is replaced by a headless one, so mixer_ can be dereferenced unchecked.
AudioSystem::AudioSystem(std::shared_ptr<AudioMixer> mixer)
    : mixer_(mixer ? std::move(mixer) : std::make_shared<HeadlessAudioMixer>()) {}

void AudioSystem::EndOfFrame(Scene& scene, float unscaledDt) {
    AudioSource::AllIn(scene, sources_);
    mixer_->Update(sources_, unscaledDt);
}

}  // namespace engine
