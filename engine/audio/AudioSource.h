#pragma once
// A sound emitter on a scene object. The game sets it up and calls Play and
// Stop; the mixer moves its playhead once per frame and ends it at the end of
// its clip (or wraps it when looping). Deactivating the object stops it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A plain copy of what a mixer needs to render one source.
struct AudioSourceState {
    std::shared_ptr<const AudioClip> clip;
    double time = 0;  // playhead, seconds into the clip
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    float panStereo = 0;
    bool loop = false;
    bool mute = false;
    bool playing = false;  // started and not yet ended or stopped (paused included)
    bool paused = false;
    uint64_t playId = 0;  // changes on every Play, so a restart differs from a continuation
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // negative values are taken as 0 (frozen)
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 is fully 2D, 1 fully 3D
    float PanStereo() const { return panStereo_; }
    void SetPanStereo(float pan);  // -1 left, 0 both sides, 1 right; clamped
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Name of the mixer group it plays into; empty for the master output.
    const std::string& OutputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::string group) { outputGroup_ = std::move(group); }

    // Playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // From the start of the clip; does nothing without a clip or on an inactive source.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // Seconds into the clip; clamped to the clip's length.
    double PlaybackTime() const { return time_; }
    void SetPlaybackTime(double seconds);

    AudioSourceState State() const;

    // The mixer's per-frame step: moves the playhead by `unscaledDt` x pitch
    // and ends or wraps at the clip's end. A source started during this frame
    // is left alone, so it sounds for the frames that follow its Play.
    void AdvanceFrame(float unscaledDt);

    // Every live source of `scene`, in creation order, into `out` (its
    // room kept from one frame to the next).
    static void AllIn(const Scene& scene, std::vector<AudioSource*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip_;
    std::string outputGroup_;
    double time_ = 0;
    long startFrame_ = -1;
    uint64_t playId_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    float panStereo_ = 0;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
