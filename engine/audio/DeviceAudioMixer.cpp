#include "engine/audio/DeviceAudioMixer.h"

#include <chrono>
#include <system_error>

#include "engine/audio/ClipStream.h"
#include "engine/audio/RenderStop.h"
#include "engine/audio/SynthVoice.h"

namespace engine {

DeviceAudioMixer::~DeviceAudioMixer() {
    {
        const std::lock_guard lock(makingMutex_);
        stop_.store(true, std::memory_order_relaxed);
    }
    wake_.notify_all();
    if (maker_.joinable()) maker_.join();
}

void DeviceAudioMixer::MakeAside(std::shared_ptr<const AudioClip> clip) {
    {
        const std::lock_guard lock(makingMutex_);
        toMake_.push_back(std::move(clip));
    }
    if (!held_) StartMaking();
}

void DeviceAudioMixer::HoldMakingAside(bool hold) {
    held_ = hold;
    if (!held_) StartMaking();
}

void DeviceAudioMixer::StartMaking() {
    if (noThread_) return;
    if (!maker_.joinable()) {
        {
            const std::lock_guard lock(makingMutex_);
            if (toMake_.empty()) return;
        }
        try {
            maker_ = std::thread([this] {
                const RenderStop watch(stop_);
                std::unique_lock lock(makingMutex_);
                while (true) {
                    wake_.wait(lock, [this] { return stop_.load(std::memory_order_relaxed) || !toMake_.empty(); });
                    if (stop_.load(std::memory_order_relaxed)) return;
                    const std::shared_ptr<const AudioClip> next = std::move(toMake_.front());
                    toMake_.pop_front();
                    lock.unlock();
                    next->MakeReady();
                    lock.lock();
                }
            });
        } catch (const std::system_error&) {
            // No thread to spare: made here, a share each frame.
            noThread_ = true;
            return;
        }
    }
    wake_.notify_one();
}

void DeviceAudioMixer::MakeSomeHere() {
    // A few milliseconds a frame: a piece of music is readied in a second or two.
    constexpr std::chrono::microseconds kShare{3000};
    const auto until = std::chrono::steady_clock::now() + kShare;
    const std::lock_guard lock(makingMutex_);
    while (!toMake_.empty() && std::chrono::steady_clock::now() < until) {
        if (toMake_.front()->MakeReadySome(synth::kStopCheckSamples)) toMake_.pop_front();
    }
}

void DeviceAudioMixer::Update(const std::vector<AudioSource*>& sources, float unscaledDt) {
    // While away the device is paused too; nothing moves.
    if (Paused()) return;
    if (noThread_ && !held_) MakeSomeHere();
    for (auto& [playId, voice] : voices_) voice.seen = false;
    for (AudioSource* source : sources) {
        source->AdvanceFrame(unscaledDt);
        const AudioSourceState s = source->State();
        if (!s.playing || !s.clip) continue;
        Voice& voice = voices_[s.playId];
        voice.seen = true;
        const float volume = s.mute ? 0.0f : s.volume;
        if (voice.id == 0) {
            // Made here or aside, if no one has yet, rather than on the audio thread.
            if (!s.clip->IsReady()) {
                if (s.clip->MadeAhead())
                    s.clip->Samples();
                else
                    MakeAside(s.clip);
            }
            voice.id = mixer_.Play(s.clip, volume, s.pitch, s.loop, s.time, s.panStereo);
            if (s.paused) mixer_.SetPaused(voice.id, true);
            if (ClipStream* stream = s.clip->Stream()) stream->Fill();
            continue;
        }
        // A streamed clip's next runs, made here a frame's share at a time.
        if (ClipStream* stream = s.clip->Stream()) stream->Fill();
        mixer_.SetVolume(voice.id, volume);
        mixer_.SetPitch(voice.id, s.pitch);
        mixer_.SetPan(voice.id, s.panStereo);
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
