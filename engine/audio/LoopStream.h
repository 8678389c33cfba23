#pragma once
// A loop (music) made a run of frames at a time where it plays, instead of
// whole: every note is synthesised where it sounds and nothing is kept, so
// a piece of any length takes a few kilobytes while it plays. The samples
// are RenderLoop's, bit for bit: the same notes added in the same order and
// normalised by the same loudest sample, which Prepare finds first in one
// pass over the whole piece (the making's work again, kept nowhere).
//
//     LoopStream stream(loop, 44100);
//     if (stream.Prepare()) stream.Read(0, 4096, stereo);  // 4096 frames, 8192 floats

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/ClipStream.h"
#include "engine/audio/Synth.h"

namespace engine::synth {

class ToneSynth;

class LoopStream : public ClipSource {
public:
    LoopStream(const Loop& loop, int sampleRate);
    ~LoopStream() override;
    LoopStream(const LoopStream&) = delete;
    LoopStream& operator=(const LoopStream&) = delete;

    // Stereo frames in the loop (LoopFrames).
    size_t Frames() const { return frames_; }
    // Finds the loudest sample; false, and not prepared, when told to stop
    // half-way (RenderStop).
    bool Prepare() override;
    bool PrepareSome(size_t frames) override;
    bool Prepared() const { return prepared_; }
    // `count` stereo frames (2 * count floats) from frame `from`, round the
    // loop's end and on from its start as often as it takes. Prepared first.
    void Read(size_t from, size_t count, float* out) override;

private:
    struct Event {
        Tone tone;
        size_t start = 0;   // frame of the loop it sounds from
        size_t length = 0;  // samples of its tone
        float left = 1, right = 1;
    };
    // Frames [from, from + count) within the loop, not normalised.
    void Mix(size_t from, size_t count, float* out);

    std::vector<Event> events_;  // in the order RenderLoop adds them
    std::unordered_map<size_t, std::unique_ptr<ToneSynth>> sounding_;  // by event, kept from one run to the next
    std::vector<float> run_;
    size_t frames_ = 0;
    int sampleRate_ = 0;
    float peak_ = 0;
    size_t searchedTo_ = 0;  // frames searched for the loudest sample so far
    float loudest_ = 0;
    float scale_ = 1;
    bool scaled_ = false;
    bool prepared_ = false;
};

}  // namespace engine::synth
