#include "engine/audio/LoopStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RenderStop.h"
#include "engine/audio/SynthVoice.h"

namespace engine::synth {
namespace {

// A stretch of a note's samples [from, to) heard from frame `at` of a run.
struct Stretch {
    size_t from, to, at;
};

}  // namespace

LoopStream::LoopStream(const Loop& loop, int sampleRate) : peak_(loop.peak) {
    if (sampleRate <= 0 || loop.bpm <= 0) return;
    frames_ = LoopFrames(loop, sampleRate);
    if (frames_ == 0) return;
    const float secondsPerBeat = 60.0f / loop.bpm;
    for (const Track& track : loop.tracks) {
        // A balance: the far side turned down, the near one left in full.
        const float pan = std::clamp(track.pan, -1.0f, 1.0f);
        const float left = std::min(1.0f, 1.0f - pan), right = std::min(1.0f, 1.0f + pan);
        for (const Note& note : track.notes) {
            Event e;
            e.tone = track.instrument;
            if (note.pitch) {
                const float f = NoteFrequency(*note.pitch);
                if (e.tone.frequencyEnd > 0 && e.tone.frequency > 0) e.tone.frequencyEnd *= f / e.tone.frequency;
                e.tone.frequency = f;
            }
            if (track.gate > 0) e.tone.duration = note.beats * secondsPerBeat * track.gate;
            e.start = SecondsToSamples(note.beat * secondsPerBeat, sampleRate) % frames_;
            e.length = ToneSynth(e.tone, sampleRate).Length();
            e.left = left;
            e.right = right;
            events_.push_back(e);
        }
    }
    sampleRate_ = sampleRate;
}

LoopStream::~LoopStream() = default;

bool LoopStream::Prepare() { return PrepareSome(SIZE_MAX); }

bool LoopStream::PrepareSome(size_t frames) {
    if (prepared_) return true;
    // The search goes on from where it was left: the notes sounding then are still kept.
    std::vector<float> run(2 * kStopCheckSamples);
    for (size_t searched = 0; searchedTo_ < frames_ && searched < frames; searched += kStopCheckSamples) {
        if (RenderStop::Requested()) return false;
        const size_t count = std::min(kStopCheckSamples, frames_ - searchedTo_);
        Mix(searchedTo_, count, run.data());
        for (size_t i = 0; i < 2 * count; ++i) loudest_ = std::max(loudest_, std::fabs(run[i]));
        searchedTo_ += count;
    }
    if (searchedTo_ < frames_) return false;
    sounding_.clear();
    // As Normalise does it.
    scaled_ = loudest_ > 0 && std::isfinite(loudest_);
    if (scaled_) scale_ = std::clamp(peak_, 0.0f, 1.0f) / loudest_;
    prepared_ = true;
    return true;
}

void LoopStream::Read(size_t from, size_t count, float* out) {
    if (frames_ == 0) {
        std::fill_n(out, 2 * count, 0.0f);
        return;
    }
    from %= frames_;
    while (count > 0) {
        const size_t n = std::min(count, frames_ - from);
        Mix(from, n, out);
        if (scaled_)
            for (size_t i = 0; i < 2 * n; ++i) out[i] *= scale_;
        out += 2 * n;
        count -= n;
        from = (from + n) % frames_;
    }
}

void LoopStream::Mix(size_t from, size_t count, float* out) {
    std::fill_n(out, 2 * count, 0.0f);
    const size_t to = from + count;
    std::vector<Stretch> stretches;
    std::unordered_map<size_t, std::unique_ptr<ToneSynth>> kept;
    for (size_t index = 0; index < events_.size(); ++index) {
        const Event& e = events_[index];
        // Sample j of the note sounds at frame (start + j) % frames: the run's
        // frames before the note's start hear it from its pass before.
        stretches.clear();
        auto add = [&](size_t f0, size_t f1, size_t j0) {
            for (size_t j = j0; j < e.length && f0 < f1; j += frames_)
                stretches.push_back({j, std::min(e.length, j + (f1 - f0)), f0 - from});
        };
        if (from < e.start) add(from, std::min(to, e.start), from + frames_ - e.start);
        if (to > e.start) add(std::max(from, e.start), to, std::max(from, e.start) - e.start);
        if (stretches.empty()) continue;
        // In the order of the note's samples, as RenderLoop adds them.
        std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
        std::unique_ptr<ToneSynth> synth;
        if (auto it = sounding_.find(index); it != sounding_.end()) synth = std::move(it->second);
        if (!synth || synth->Position() > stretches.front().from) synth = std::make_unique<ToneSynth>(e.tone, sampleRate_);
        for (const Stretch& s : stretches) {
            while (synth->Position() < s.from) {  // a part not heard in this run
                run_.resize(std::min(kStopCheckSamples, s.from - synth->Position()));
                synth->Next(run_.data(), run_.size());
            }
            run_.resize(s.to - s.from);
            synth->Next(run_.data(), run_.size());
            float* dst = out + 2 * s.at;
            for (size_t i = 0; i < run_.size(); ++i) {
                dst[2 * i] += run_[i] * e.left;
                dst[2 * i + 1] += run_[i] * e.right;
            }
        }
        if (synth->Position() < e.length) kept.emplace(index, std::move(synth));
    }
    sounding_ = std::move(kept);  // what this run did not hear is made again if it is heard
}

}  // namespace engine::synth
