#pragma once
// Sound data: interleaved 16-bit PCM (full scale 32768, so a float sample
// v in -1..1 is kept as round(v * 32768), clamped), with a registry by name
// because content refers to sounds by name. 16 bits keep a minute of
// stereo music near 10 MB; float samples given to a clip are converted.
//
// A clip can be made on first use: its length is known up front, so sources
// play, time and end it exactly as a made one, and a host that never mixes
// (headless) never pays for its samples. A device host makes them ahead on
// a thread of its own (ClipRenderer), all but those marked to be made only
// when they first play (long music, of which a run plays one); the device
// mixer makes what is left when it first plays, and the audio thread never
// makes one.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Makes channels * frames values in -1..1, frame after frame.
    using Render = std::function<std::vector<float>()>;
    static constexpr float FULL_SCALE = 32768.0f;
    static int16_t ToPcm(float value);

    // `samples` holds channels * frames values, frame after frame.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    // Made by `render` on first use; it must give exactly `frames` frames
    // (checked in debug builds; otherwise padded with silence or cut).
    AudioClip(std::string name, int64_t frames, int channels, int sampleRate, Render render);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Silence of the given length; for content without sound files and for tests.
    static std::shared_ptr<AudioClip> Silent(std::string name, double seconds, int channels = 1,
                                             int sampleRate = 44100);

    const std::string& Name() const { return name_; }
    // Makes the samples on the first call (any thread; a second caller waits
    // for the first). On a thread told to stop (RenderStop) a render given up
    // half-way returns no samples and leaves the clip to be made later.
    const std::vector<int16_t>& Samples() const;
    // One sample of Samples() in -1..1.
    float SampleAt(size_t index) const { return static_cast<float>(Samples()[index]) / FULL_SCALE; }
    // False for a clip to make only when it first plays, not ahead.
    bool MadeAhead() const { return madeAhead_; }
    void SetMadeAhead(bool ahead) { madeAhead_ = ahead; }
    // The samples are made: Samples() returns at once.
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    mutable std::vector<int16_t> samples_;
    bool madeAhead_ = true;
    mutable Render render_;
    mutable std::mutex making_;
    mutable std::atomic<bool> ready_{false};
};

class AudioClips {
public:
    // Replaces a clip registered under the same name.
    static void Register(std::shared_ptr<AudioClip> clip);
    // nullptr when unknown; the caller knows which content entry to blame.
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    static std::vector<std::string> Names();
    // Every registered clip, by name.
    static std::vector<std::shared_ptr<const AudioClip>> All();
    static void Clear();
};

}  // namespace engine
