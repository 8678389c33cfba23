#pragma once
// A tone made a run of samples at a time, exactly as the synthesiser makes
// it whole: one voice, or a chorus of detuned copies summed in order, each
// an oscillator through the tone's filters and envelope. RenderTone makes
// a tone with it; a stream of music (LoopStream) makes each note where it
// plays with it.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine::synth {

// Samples in `seconds` (capped at the longest loop), rounded up.
size_t SecondsToSamples(float seconds, int sampleRate);
// How often a long render looks whether it is told to stop (RenderStop).
inline constexpr size_t kStopCheckSamples = 4096;

class ToneSynth {
public:
    ToneSynth(const Tone& tone, int sampleRate);
    ~ToneSynth();
    ToneSynth(const ToneSynth&) = delete;
    ToneSynth& operator=(const ToneSynth&) = delete;

    // What RenderTone gives: the held part and the release.
    size_t Length() const { return length_; }
    // The next sample's index.
    size_t Position() const { return position_; }
    // The next `count` samples, at most what is left.
    void Next(float* out, size_t count);

private:
    class Voice;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<float> scratch_;  // a chorus voice's run before it is added
    size_t length_ = 0;
    size_t position_ = 0;
};

}  // namespace engine::synth
