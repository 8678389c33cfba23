#pragma once
// Sound data: interleaved 16-bit PCM (full scale 32768, so a float sample
// v in -1..1 is kept as round(v * 32768), clamped), with a registry by name
// because content refers to sounds by name. Float samples given to a clip
// are converted.
//
// A clip can be made on first use: its length is known up front, so sources
// play, time and end it exactly as a made one, and a host that never mixes
// (headless) never pays for its samples. A device host makes them ahead on
// a thread of its own (ClipRenderer), all but those marked to be made only
// when they first play (long music, of which a run plays one); the device
// mixer makes what is left when it first plays, and the audio thread never
// makes one. A clip with a source (long music) is not made whole to be
// played: it streams, a run at a time as it plays (ClipStream), and only
// its source's preparation is made ahead of its first frame.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipSource;
class ClipStream;

class AudioClip {
public:
    // Makes channels * frames values in -1..1, frame after frame.
    using Render = std::function<std::vector<float>()>;
    // What a streamed clip plays from.
    using MakeSource = std::function<std::unique_ptr<ClipSource>()>;
    static constexpr float FULL_SCALE = 32768.0f;
    static int16_t ToPcm(float value);

    // `samples` holds channels * frames values, frame after frame.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    // Made by `render` on first use; it must give exactly `frames` frames
    // (checked in debug builds; otherwise padded with silence or cut).
    AudioClip(std::string name, int64_t frames, int channels, int sampleRate, Render render);
    // Streamed from what `source` makes (its frames must be `render`'s, which
    // Samples() still makes whole where asked).
    AudioClip(std::string name, int64_t frames, int channels, int sampleRate, Render render, MakeSource source);
    ~AudioClip();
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
    // Ready to play: the samples are made (Samples() returns at once), or,
    // for a streamed clip, its stream is ready to be filled and read.
    bool IsReady() const { return (ReadyFlag()).load(std::memory_order_acquire); }
    bool Streamed() const { return static_cast<bool>(makeSource_); }
    // Makes what playing needs (any thread): a streamed clip's stream, the
    // samples of any other.
    void MakeReady() const;
    // The same a share at a time, for a thread that has nothing else to do
    // it with: a streamed clip's preparation goes about `frames` frames on
    // (any other is made whole). True once ready.
    bool MakeReadySome(size_t frames) const;
    // A streamed clip's frames once it is ready; nullptr otherwise.
    ClipStream* Stream() const { return Streamed() && IsReady() ? stream_.get() : nullptr; }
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
    MakeSource makeSource_;
    mutable std::unique_ptr<ClipStream> stream_;
    mutable std::unique_ptr<ClipStream> preparing_;  // MakeReadySome's, until prepared
    mutable std::mutex making_;
    mutable std::atomic<bool> ready_{false};
    mutable std::atomic<bool> streamReady_{false};
    const std::atomic<bool>& ReadyFlag() const { return Streamed() ? streamReady_ : ready_; }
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
