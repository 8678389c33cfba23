#pragma once
// The software mixer behind the SDL audio device: voices of float PCM mixed
// to interleaved stereo. Pitch resamples (linear), volume and every start
// and stop ramp over a few milliseconds so nothing clicks. Commands come
// from the main thread, Mix() from the audio thread; one mutex guards both.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::sdl {

// Samples of one clip, interleaved when stereo.
struct PcmData {
    std::vector<float> samples;
    int channels = 1;  // 1 or 2
    int sampleRate = 44100;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

class SoftMixer {
public:
    using VoiceId = uint64_t;
    static constexpr float RAMP_SECONDS = 0.004f;

    explicit SoftMixer(int outputRate = 48000) : outputRate_(outputRate) {}

    // A new voice; 0 when there is nothing to play.
    VoiceId Play(std::shared_ptr<const PcmData> pcm, float volume, float pitch, bool loop);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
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
        std::shared_ptr<const PcmData> pcm;
        double position = 0;  // in source frames
        float volume = 1, pitch = 1;
        float gain = 0;  // ramps towards the target
        bool loop = false;
        bool stopping = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // False once the voice has ended.
    bool MixVoice(Voice& v, float* out, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    int outputRate_;
    float master_ = 1, masterGain_ = 1;
};

}  // namespace engine::sdl
