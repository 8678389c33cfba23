/*
 * Turns float samples into 16-bit PCM, makes a clip's data when it is asked for, and keeps a
 * process-wide table of clips by name. A clip built from samples is ready at once; one built from
 * a render function makes them in Samples(), and one with a source also gets a stream through
 * MakeReady or MakeReadySome. The making runs under making_, and a release store to a flag then
 * publishes the result to readers that take no lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

#include "engine/audio/ClipStream.h"
#include "engine/audio/RenderStop.h"

namespace engine {
namespace {
// Built on the first call, so it exists whichever static initialiser asks first. std::less<> lets
// Find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

// Keeps the divisions by channel count and sample rate defined in builds where the constructors'
// asserts are compiled out.
int AtLeastOne(int v) { return std::max(v, 1); }

std::vector<int16_t> PcmOf(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = AudioClip::ToPcm(samples[i]);
    return pcm;
}
}  // namespace

// 1.0 scales to 32768, one above the int16_t range, so it is clamped to 32767, while -1.0 fits
// exactly as -32768.
int16_t AudioClip::ToPcm(float value) {
    if (!(value == value)) return 0;  // NaN
    return static_cast<int16_t>(std::clamp(std::lrint(value * FULL_SCALE), -32768L, 32767L));
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      channels_(AtLeastOne(channels)),
      sampleRate_(AtLeastOne(sampleRate)),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(PcmOf(samples)) {
    assert(channels > 0 && "an audio clip needs at least one channel");
    assert(sampleRate > 0 && "an audio clip needs a positive sample rate");
    // Seven values on two channels give frames_ = 3, so the seventh is dropped.
    samples_.resize(static_cast<size_t>(frames_ * channels_));  // whole frames only
    ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int64_t frames, int channels, int sampleRate, Render render)
    : name_(std::move(name)),
      channels_(AtLeastOne(channels)),
      sampleRate_(AtLeastOne(sampleRate)),
      frames_(std::max<int64_t>(frames, 0)),
      render_(std::move(render)) {
    assert(channels > 0 && "an audio clip needs at least one channel");
    assert(sampleRate > 0 && "an audio clip needs a positive sample rate");
}

AudioClip::AudioClip(std::string name, int64_t frames, int channels, int sampleRate, Render render,
                     MakeSource source)
    : AudioClip(std::move(name), frames, channels, sampleRate, std::move(render)) {
    makeSource_ = std::move(source);
}

// Defined here because the unique_ptr members need the complete ClipStream, which the header only
// declares.
AudioClip::~AudioClip() = default;

void AudioClip::MakeReady() const {
    if (!Streamed()) {
        Samples();
        return;
    }
    if (IsReady()) return;
    const std::lock_guard lock(making_);
    if (IsReady()) return;
    auto stream = std::make_unique<ClipStream>(makeSource_(), static_cast<size_t>(frames_), channels_);
    if (!stream->Prepare()) return;  // told to stop: left to be made later
    // Stored before the flag, since Stream() reads stream_ without the lock once the flag is set.
    stream_ = std::move(stream);
    streamReady_.store(true, std::memory_order_release);
}

bool AudioClip::MakeReadySome(size_t frames) const {
    if (!Streamed()) {
        Samples();
        return IsReady();
    }
    if (IsReady()) return true;
    const std::lock_guard lock(making_);
    if (IsReady()) return true;
    // Kept between calls, so each share continues the same preparation; MakeReady starts a stream
    // of its own instead.
    if (!preparing_) preparing_ = std::make_unique<ClipStream>(makeSource_(), static_cast<size_t>(frames_), channels_);
    if (!preparing_->PrepareSome(frames)) return false;
    stream_ = std::move(preparing_);
    streamReady_.store(true, std::memory_order_release);
    return true;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (ready_.load(std::memory_order_acquire)) return samples_;
    const std::lock_guard lock(making_);
    if (ready_.load(std::memory_order_acquire)) return samples_;
    std::vector<float> made = render_ ? render_() : std::vector<float>{};
    if (RenderStop::Requested()) {
        // render_ and ready_ are left as they were, so a later call renders again. The static
        // vector gives the returned reference something that outlives the call.
        static const std::vector<int16_t> none;
        return none;
    }
    assert(made.size() == static_cast<size_t>(frames_ * channels_) && "a clip rendered to another length");
    made.resize(static_cast<size_t>(frames_ * channels_));
    samples_ = PcmOf(made);
    render_ = nullptr;  // what it captured is no longer needed
    ready_.store(true, std::memory_order_release);
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double seconds, int channels, int sampleRate) {
    // 0.5 seconds at 44100 Hz gives 22050 frames, or 44100 values in stereo; a negative length
    // gives none.
    auto frames = static_cast<size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames * channels, 0.0f), channels,
                                       sampleRate);
}

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    std::string name = clip->Name();
    Registry()[std::move(name)] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClips::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (auto& [n, c] : Registry()) names.push_back(n);
    return names;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::All() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (auto& [n, c] : Registry()) clips.push_back(c);
    return clips;
}

// Clips still held elsewhere live on; the registry drops just its own share.
void AudioClips::Clear() { Registry().clear(); }

}  // namespace engine
