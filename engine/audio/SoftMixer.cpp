#include "engine/audio/SoftMixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/ClipStream.h"

namespace engine {
namespace {

// The finite test must come first: std::clamp passes a NaN through. Infinity also gives the
// fallback, not a bound.
float Sanitise(float v, float lo, float hi, float fallback) {
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, lo, hi);
}

}  // namespace

SoftMixer::VoiceId SoftMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                                   double startSeconds, float pan) {
    if (!clip || clip->Frames() == 0) return 0;
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    if (std::isfinite(startSeconds) && startSeconds > 0)
        v.position = std::min(startSeconds * clip->SampleRate(), static_cast<double>(clip->Frames()));
    // A stream makes its frames from where the voice starts.
    if (ClipStream* stream = clip->Stream()) stream->Heard(static_cast<size_t>(v.position));
    v.clip = std::move(clip);
    v.volume = Sanitise(volume, 0, 1, 0);
    v.pitch = Sanitise(pitch, 0, 8, 1);
    v.loop = loop;
    v.pan = Sanitise(pan, -1, 1, 0);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// The caller holds the mutex, and the pointer is good only until voices_ next changes.
SoftMixer::Voice* SoftMixer::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const SoftMixer::Voice* SoftMixer::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void SoftMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = Sanitise(volume, 0, 1, 0);
}

void SoftMixer::SetPan(VoiceId id, float pan) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pan = Sanitise(pan, -1, 1, 0);
}

void SoftMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pitch = Sanitise(pitch, 0, 8, 1);
}

void SoftMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void SoftMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void SoftMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->stopping = true;
}

void SoftMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.stopping = true;
}

bool SoftMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && !v->stopping;
}

size_t SoftMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void SoftMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Sanitise(volume, 0, 1, 0);
}

void SoftMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) { return !MixVoice(v, out, frames); });
    // The limiter looks ahead within a block; a block bounds its work on the stack.
    constexpr size_t kBlock = 256;
    for (size_t done = 0; done < frames; done += kBlock) Master(out + 2 * done, std::min(kBlock, frames - done));
}

float SoftMixer::LimitedPeak(float peak) {
    if (peak <= LIMIT_KNEE) return peak;
    // Leaves the knee at a slope of 1 and flattens out under the ceiling.
    const float room = LIMIT_CEILING - LIMIT_KNEE;
    return LIMIT_KNEE + room * std::tanh((peak - LIMIT_KNEE) / room);
}

void SoftMixer::Master(float* out, size_t frames) {
    const float rate = static_cast<float>(outputRate_);
    const float step = 1.0f / (RAMP_SECONDS * rate);
    std::array<float, 256> gain;
    for (size_t i = 0; i < frames; ++i) {
        if (masterGain_ < master_) masterGain_ = std::min(master_, masterGain_ + step);
        if (masterGain_ > master_) masterGain_ = std::max(master_, masterGain_ - step);
        out[2 * i] *= masterGain_;
        out[2 * i + 1] *= masterGain_;
        const float peak = std::max(std::fabs(out[2 * i]), std::fabs(out[2 * i + 1]));
        // The gain each frame may have at most; exactly 1 up to the knee.
        gain[i] = peak > LIMIT_KNEE ? LimitedPeak(peak) / peak : 1.0f;
    }
    // Back up over the release from the last block, then down ahead of each peak.
    const float release = 1.0f / (LIMIT_RELEASE_SECONDS * rate);
    const float attack = 1.0f / (LIMIT_ATTACK_SECONDS * rate);
    float g = limitGain_;
    for (size_t i = 0; i < frames; ++i) g = gain[i] = std::min(gain[i], g + release);
    for (size_t i = frames - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attack);
    if (frames > 0) limitGain_ = gain[frames - 1];
    for (size_t i = 0; i < frames; ++i) {
        // Up to the knee the gain is 1 and the mix passes as it is; the
        // clamp only catches what rounding leaves over.
        out[2 * i] = std::clamp(out[2 * i] * gain[i], -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * gain[i], -1.0f, 1.0f);
    }
}

namespace {

// A clip's samples where they are all made.
struct MadeFrames {
    const int16_t* s;
    size_t ch;
    bool operator()(size_t i0, size_t i1, float& l0, float& l1, float& r0, float& r1) const {
        const float unit = 1.0f / AudioClip::FULL_SCALE;
        l0 = s[i0 * ch] * unit, l1 = s[i1 * ch] * unit;
        r0 = ch >= 2 ? s[i0 * ch + 1] * unit : l0, r1 = ch >= 2 ? s[i1 * ch + 1] * unit : l1;
        return true;
    }
};

// A streamed clip's, where its stream has made them.
struct StreamedFrames {
    ClipStream& stream;
    bool operator()(size_t i0, size_t i1, float& l0, float& l1, float& r0, float& r1) const {
        stream.Heard(i0);
        return stream.Frame(i0, l0, r0) && stream.Frame(i1, l1, r1);
    }
};

}  // namespace

bool SoftMixer::MixVoice(Voice& v, float* out, size_t frames) {
    const AudioClip& clip = *v.clip;
    // Samples are never made on this thread: the voice waits, silent and in place.
    if (!clip.IsReady()) return true;
    if (ClipStream* stream = clip.Stream()) return MixFrames(v, out, frames, StreamedFrames{*stream});
    return MixFrames(v, out, frames, MadeFrames{clip.Samples().data(), static_cast<size_t>(clip.Channels())});
}

template <class Frames>
bool SoftMixer::MixFrames(Voice& v, float* out, size_t frames, const Frames& at) {
    const AudioClip& clip = *v.clip;
    const size_t length = static_cast<size_t>(clip.Frames());
    const double step = static_cast<double>(clip.SampleRate()) / outputRate_ * v.pitch;
    const float rampStep = 1.0f / (RAMP_SECONDS * static_cast<float>(outputRate_));
    // Frames of ramp at the source's speed, for fading out before a clip's end.
    const double tail = step * RAMP_SECONDS * static_cast<double>(outputRate_);
    // A balance: the far side turned down, the near one left in full.
    const float left = std::min(1.0f, 1.0f - v.pan), right = std::min(1.0f, 1.0f + v.pan);

    for (size_t i = 0; i < frames; ++i) {
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        const size_t i0 = static_cast<size_t>(v.position);
        size_t i1 = i0 + 1;
        if (i1 >= length) i1 = v.loop ? 0 : i0;
        float l0, l1, r0, r1;
        // A stream that has not made these yet: the voice waits in place (one stopping ends).
        if (!at(i0, i1, l0, l1, r0, r1)) return !v.stopping;
        const bool nearEnd = !v.loop && static_cast<double>(length) - v.position < tail;
        const float target = v.stopping || v.paused || nearEnd ? 0.0f : v.volume;
        if (v.gain < target) v.gain = std::min(target, v.gain + rampStep);
        if (v.gain > target) v.gain = std::max(target, v.gain - rampStep);
        if (v.stopping && v.gain <= 0) return false;
        if (v.paused && v.gain <= 0) return true;  // faded out: hold the place

        const float t = static_cast<float>(v.position - static_cast<double>(i0));
        out[2 * i] += (l0 + (l1 - l0) * t) * v.gain * left;
        out[2 * i + 1] += (r0 + (r1 - r0) * t) * v.gain * right;
        v.position += step;
    }
    return true;
}

}  // namespace engine
