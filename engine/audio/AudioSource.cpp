/*
 * Keeps the playback state of sound emitters and moves their playheads by frame time, without
 * touching samples. A source joins one process-wide list on construction and leaves it on
 * destruction, and AllIn picks a scene's sources from that list for the mixer. Play, Stop and
 * Pause change flags and the playhead, which AdvanceFrame acts on and State copies out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Tolerance for float frame times summing up to a clip's length.
constexpr double END_EPSILON = 1e-6;

std::vector<AudioSource*>& Live() {
    static std::vector<AudioSource*> sources;
    return sources;
}

// Shared by all sources, so two plays never get the same id; the first is 1, leaving 0 for a
// source never played.
uint64_t g_nextPlayId = 0;

}  // namespace

AudioSource::AudioSource() { Live().push_back(this); }

AudioSource::~AudioSource() { std::erase(Live(), this); }

void AudioSource::AllIn(const Scene& scene, std::vector<AudioSource*>& out) {
    out.clear();
    // A destroyed source stays listed until its destructor runs, so it is filtered out here.
    for (AudioSource* s : Live())
        if (!s->IsDestroyed() && &s->scene() == &scene) out.push_back(s);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume); }

// NaN fails the comparison and so becomes 0 too.
void AudioSource::SetPitch(float pitch) { pitch_ = pitch > 0 ? pitch : 0.0f; }

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::isnan(blend) ? 0.0f : Mathf::Clamp01(blend); }

void AudioSource::SetPanStereo(float pan) { panStereo_ = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip_) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Audio]: cannot play '" + clip_->Name() + "' on the inactive source of '" + object().Name() + "'");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    startFrame_ = ::engine::Time::FrameCount();
    playId_ = ++g_nextPlayId;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetPlaybackTime(double seconds) {
    double length = clip_ ? clip_->Length() : 0.0;
    time_ = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, length);
}

AudioSourceState AudioSource::State() const {
    AudioSourceState s;
    s.clip = clip_;
    s.time = time_;
    s.volume = volume_;
    s.pitch = pitch_;
    s.spatialBlend = spatialBlend_;
    s.panStereo = panStereo_;
    s.loop = loop_;
    s.mute = mute_;
    s.playing = playing_;
    s.paused = paused_;
    s.playId = playId_;
    return s;
}

void AudioSource::AdvanceFrame(float unscaledDt) {
    if (!playing_ || paused_ || !clip_) return;
    if (startFrame_ == ::engine::Time::FrameCount()) return;
    const double length = clip_->Length();
    time_ += static_cast<double>(unscaledDt) * pitch_;
    // Float steps of 1/60 may sum to just under 1.0, and without the tolerance a one-second clip
    // could last a frame longer.
    if (time_ + END_EPSILON < length) return;
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        // In a 2 s clip, 2.02 wraps to 0.02, but 1.9999995 passes the end test and fmod leaves it
        // unchanged, so it is set to 0 here.
        if (time_ + END_EPSILON >= length) time_ = 0;
        return;
    }
    Stop();
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
