#pragma once
// The engine's mixer interface in front of the software mixer: each frame
// it moves the sources' playheads, as every host does, and keeps one voice
// per play of a source in step with the source's state (volume, pitch, pan,
// loop, pause). A clip not yet made is made when a voice of it starts: here,
// on the main thread (a host that makes its clips ahead, ClipRenderer,
// seldom leaves one), or, for a clip marked to be made only when it plays
// (long music), on a thread of the mixer's own while its voice waits
// silently, so the frame never waits for it; a streamed clip is readied
// there the same way, and then each frame makes its next runs (ClipStream).
// Where no thread can start (a browser build without threads) that work is
// done on the main thread a few milliseconds a frame instead, so no frame
// waits for a whole piece.
// Sound is 2D; the spatial blend is not rendered.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftMixer.h"

namespace engine {

class DeviceAudioMixer : public AudioMixer {
public:
    // Where clips to be made aside are made: on a thread of the mixer's own,
    // or (a build without threads) on the main thread, a share each frame.
    enum class Making { Aside, InFrames };
    explicit DeviceAudioMixer(SoftMixer& mixer, Making making = Making::Aside)
        : mixer_(mixer), noThread_(making == Making::InFrames) {}
    // Stops a clip being made in the middle (it stays unmade) and waits for the thread.
    ~DeviceAudioMixer() override;
    DeviceAudioMixer(const DeviceAudioMixer&) = delete;
    DeviceAudioMixer& operator=(const DeviceAudioMixer&) = delete;
    void Update(const std::vector<AudioSource*>& sources, float unscaledDt) override;
    // While held, clips to be made aside wait (their voices silent) and no
    // thread starts: a host holds them until its first frame is on screen,
    // so the making does not compete with it. Let go, they are made in order.
    void HoldMakingAside(bool hold);

private:
    struct Voice {
        SoftMixer::VoiceId id = 0;
        bool seen = false;
    };
    // Has the clip made on the mixer's thread, or a share a frame here when no thread can start.
    void MakeAside(std::shared_ptr<const AudioClip> clip);
    void StartMaking();
    // Without a thread: this frame's share of the clips waiting to be made.
    void MakeSomeHere();

    SoftMixer& mixer_;
    std::unordered_map<uint64_t, Voice> voices_;  // by the source's play id
    std::mutex makingMutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const AudioClip>> toMake_;
    std::atomic<bool> stop_{false};
    bool held_ = false;
    bool noThread_ = false;  // a thread could not be started: made here a share a frame
    std::thread maker_;
};

}  // namespace engine
