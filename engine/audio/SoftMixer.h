#pragma once
// A software mixer for any host's audio device (the desktop's SDL device
// pulls from it): voices of clips mixed to interleaved stereo (mono clips
// to both sides, placed between them by their pan; extra channels dropped).
// Pitch resamples (linear), volume and every start and stop ramp over a few
// milliseconds so nothing clicks. A soft limiter on the output keeps the mix
// below full scale: up to LIMIT_KNEE it passes untouched; louder peaks are
// bent smoothly towards LIMIT_CEILING, which they never reach, the gain
// turned down ahead of them (within the block being mixed) and back up over
// a tenth of a second.
// Commands come from the main thread, Mix() from the audio thread; one
// mutex guards both. A voice of a clip whose samples are not made yet waits
// silently where it starts until they are (see AudioClip).

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoftMixer {
public:
    using VoiceId = uint64_t;
    static constexpr float RAMP_SECONDS = 0.004f;
    // The limiter's gain falls at most this fast ahead of a peak and rises
    // back (a whole unit of gain) over the release.
    static constexpr float LIMIT_ATTACK_SECONDS = 0.002f;
    static constexpr float LIMIT_RELEASE_SECONDS = 0.1f;
    // Peaks up to the knee pass as they are; above it they bend towards the
    // ceiling (about -1 dB of full scale).
    static constexpr float LIMIT_KNEE = 0.75f;
    static constexpr float LIMIT_CEILING = 0.89f;
    // The peak a louder one comes out at.
    static float LimitedPeak(float peak);

    explicit SoftMixer(int outputRate = 48000) : outputRate_(outputRate) {}

    // A new voice from `startSeconds` into the clip; 0 when there is nothing to play.
    // `pan` from -1 (left only) through 0 (both sides in full) to 1 (right only).
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                 double startSeconds = 0, float pan = 0);
    void SetVolume(VoiceId id, float volume);
    void SetPan(VoiceId id, float pan);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    // Fades out and holds its place; unpausing fades back in from there.
    void SetPaused(VoiceId id, bool paused);
    // Fades out, then the voice ends.
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    size_t VoiceCount() const;
    void SetMasterVolume(float volume);

    // Fills `frames` stereo frames (2 floats each), replacing what is there.
    void Mix(float* out, size_t frames);
    int OutputRate() const { return outputRate_; }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in source frames
        float volume = 1, pitch = 1;
        float pan = 0;
        float gain = 0;  // ramps towards the target
        bool loop = false;
        bool paused = false;
        bool stopping = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // False once the voice has ended.
    bool MixVoice(Voice& v, float* out, size_t frames);
    template <class Frames>
    bool MixFrames(Voice& v, float* out, size_t frames, const Frames& at);
    // Master volume and limiter over `frames` mixed frames, in place.
    void Master(float* out, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    int outputRate_;
    float master_ = 1, masterGain_ = 1;
    float limitGain_ = 1;  // the limiter's gain at the end of the last block
};

}  // namespace engine
