#include "engine/audio/DeviceAudioMixer.h"

namespace engine {

void DeviceAudioMixer::Update(const std::vector<AudioSource*>& sources, float unscaledDt) {
    // While away the device is paused too; nothing moves.
    if (Paused()) return;
    for (auto& [playId, voice] : voices_) voice.seen = false;
    for (AudioSource* source : sources) {
        source->AdvanceFrame(unscaledDt);
        const AudioSourceState s = source->State();
        if (!s.playing || !s.clip) continue;
        Voice& voice = voices_[s.playId];
        voice.seen = true;
        const float volume = s.mute ? 0.0f : s.volume;
        if (voice.id == 0) {
            // Made here, if no one has yet, rather than on the audio thread.
            s.clip->Samples();
            voice.id = mixer_.Play(s.clip, volume, s.pitch, s.loop, s.time);
            if (s.paused) mixer_.SetPaused(voice.id, true);
            continue;
        }
        mixer_.SetVolume(voice.id, volume);
        mixer_.SetPitch(voice.id, s.pitch);
        mixer_.SetLoop(voice.id, s.loop);
        mixer_.SetPaused(voice.id, s.paused);
    }
    // Stopped, ended, restarted (a new play id) or gone with its object.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        mixer_.Stop(it->second.id);
        it = voices_.erase(it);
    }
}

}  // namespace engine
