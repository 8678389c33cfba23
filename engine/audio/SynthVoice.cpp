/*
 * Turns one Tone into PCM, a run of samples at a time. For each sample a Voice takes an oscillator
 * value, passes it through the low-pass and high-pass filters, then scales it by gain and
 * envelope. Phase, filter memory, glide and sample index stay in the Voice between calls, so the
 * sound does not depend on how it is cut into runs. ToneSynth holds one Voice or a detuned chorus
 * of them, sums their output and stops at the common length.
 */
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::synth {
namespace {

constexpr double TWO_PI = 6.283185307179586;

// The strict comparisons skip a ramp of zero length, so nothing divides by zero. With the default
// envelope, t = 0.03 is 0.025 s into the decay: 1 - 0.3 * 0.5 = 0.85.
float HeldLevel(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0f - (1.0f - e.sustain) * t / e.decay;
    return e.sustain;
}

// The release falls along a square curve: a straight ramp ends audibly.
float EnvelopeLevel(const Envelope& e, float t, float held) {
    if (t < held) return HeldLevel(e, t);
    const float r = t - held;
    if (e.release <= 0 || r >= e.release) return 0;
    const float k = 1.0f - r / e.release;
    // Starts from the level reached when the note was let go, so one released during its attack
    // does not jump. Held for half the attack it stands at 0.5, and midway through the release at
    // 0.5 * 0.25 = 0.125.
    return HeldLevel(e, held) * k * k;
}

// Removes the steps of naive square and saw waves that would alias.
float PolyBlep(double t, double dt) {
    // `t` is the phase since the edge and `dt` the phase step. The correction climbs from 0 to 1
    // in the step before the edge and from -1 to 0 in the step after; with dt = 0 neither branch
    // runs.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0;
}

// Two one-pole stages: a gentle 12 dB per octave slope.
struct LowPass {
    float a = 0, s1 = 0, s2 = 0;
    LowPass(float cutoff, int sampleRate) { SetCutoff(cutoff, sampleRate); }
    // A cutoff of 0, or from half the sample rate up, gives a = 0, which On() reads as off. The
    // stage memories are left alone, so a sweep can call this in mid-sound without a click.
    void SetCutoff(double cutoff, int sampleRate) {
        a = cutoff > 0 && cutoff < 0.5 * sampleRate
                ? 1.0f - static_cast<float>(std::exp(-TWO_PI * cutoff / sampleRate))
                : 0.0f;
    }
    bool On() const { return a > 0; }
    float operator()(float x) {
        s1 += a * (x - s1);
        s2 += a * (s1 - s2);
        return s2;
    }
};

class Oscillator {
public:
    // The low bit is forced on because a zero state would stay zero through the shifts below.
    // Seeds 2 and 3 therefore give the same noise.
    Oscillator(const Tone& tone, int sampleRate) : tone_(tone), rate_(sampleRate), noise_(tone.noiseSeed | 1u) {}

    float Next(double frequency) {
        const double dt = std::clamp(frequency / rate_, 0.0, 0.5);
        const double p = phase_;
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= std::floor(phase_);
        switch (tone_.wave) {
            case Wave::Sine: return static_cast<float>(std::sin(TWO_PI * p));
            case Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(p - 0.5));
            case Wave::Saw: return static_cast<float>(2.0 * p - 1.0) - PolyBlep(p, dt);
            case Wave::Square: {
                const double duty = std::clamp(static_cast<double>(tone_.duty), 0.01, 0.99);
                // Raw levels average 2 * duty - 1. A duty of 0.25 averages -0.5, so once centred
                // the wave swings between 1.5 and -0.5.
                float v = p < duty ? 1.0f : -1.0f;
                v += PolyBlep(p, dt);
                // Phase counted from the falling edge at `duty`, so the same correction serves
                // both edges: p = 0.3 with duty 0.25 gives q = 0.05.
                double q = p + 1.0 - duty;
                q -= std::floor(q);
                // Centred: an uneven duty would otherwise carry a DC offset.
                return v - PolyBlep(q, dt) - static_cast<float>(2.0 * duty - 1.0);
            }
            case Wave::Noise: {
                noise_ ^= noise_ << 13;
                noise_ ^= noise_ >> 17;
                noise_ ^= noise_ << 5;
                return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
            }
        }
        return 0;
    }

private:
    const Tone& tone_;
    int rate_;
    double phase_ = 0;
    uint32_t noise_;
};

}  // namespace

size_t SecondsToSamples(float seconds, int sampleRate) {
    const float s = std::clamp(seconds, 0.0f, MAX_LOOP_SECONDS);
    // Even a sliver over a whole sample adds one: 0.1f lies just above 0.1, so at 48000 Hz it
    // gives 4801.
    return static_cast<size_t>(std::ceil(static_cast<double>(s) * sampleRate));
}

// One voice, sample after sample: its pitch glides over the held part, its
// cutoff sweeps, slow modulations are worked out every 16 samples.
class ToneSynth::Voice {
public:
    Voice(const Tone& tone, int sampleRate)
        : tone_(tone),
          rate_(sampleRate),
          held_(std::clamp(tone.duration, 0.0f, MAX_LOOP_SECONDS)),
          length_(SecondsToSamples(held_ + std::max(tone.envelope.release, 0.0f), sampleRate)),
          osc_(tone_, sampleRate),
          lowPass_(tone.lowPass, sampleRate),
          highPassBase_(tone.highPass, sampleRate),
          secondsPerSample_(1.0f / static_cast<float>(sampleRate)) {
        const double nyquist = 0.5 * sampleRate;
        const double f0 = std::clamp(static_cast<double>(tone.frequency), 1.0, nyquist);
        const double f1 =
            tone.frequencyEnd > 0 ? std::clamp(static_cast<double>(tone.frequencyEnd), 1.0, nyquist) : f0;
        // At least one sample, so a tone with no held part does not divide by zero below.
        glideSamples_ = std::max(1.0, static_cast<double>(held_) * sampleRate);
        // The factor per sample that multiplies up to f1 / f0 over the held part: 440 to 880 Hz in
        // 4800 samples is 2^(1/4800), about 1.000144.
        glideStep_ = std::pow(f1 / f0, 1.0 / glideSamples_);
        // Needs a low-pass that is on at the start, which also keeps the division below away from
        // zero.
        sweep_ = lowPass_.On() && tone.lowPassEnd > 0;
        cutoffStep_ = sweep_ ? std::pow(tone.lowPassEnd / tone.lowPass, 1.0 / glideSamples_) : 1.0;
        vibrato_ = tone.vibratoHz > 0 && tone.vibratoDepth > 0;
        cutoff_ = tone.lowPass;
        frequency_ = f0;
    }
    // A copied oscillator would still refer to the tone of the Voice it came from.
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    size_t Length() const { return length_; }

    // Does not check `count` against length_; ToneSynth::Next limits it first.
    void Next(float* out, size_t count) {
        for (size_t n = 0; n < count; ++n, ++i_) {
            const float t = static_cast<float>(i_) * secondsPerSample_;
            // Slow modulations cost an exp each; every 16 samples is smooth enough.
            if (i_ % 16 == 0) {
                if (sweep_) lowPass_.SetCutoff(cutoff_, rate_);
                if (vibrato_) wobble_ = std::exp2(tone_.vibratoDepth / 12.0 * std::sin(TWO_PI * tone_.vibratoHz * t));
            }
            float v = osc_.Next(frequency_ * wobble_);
            if (lowPass_.On()) v = lowPass_(v);
            // The high-pass is the signal less its own low-passed part.
            if (highPassBase_.On()) v -= highPassBase_(v);
            out[n] = v * tone_.gain * EnvelopeLevel(tone_.envelope, t, held_);
            // Pitch and cutoff stop moving when the held part ends, so the release keeps their
            // final values.
            if (static_cast<double>(i_) < glideSamples_) {
                frequency_ *= glideStep_;
                cutoff_ *= cutoffStep_;
            }
        }
    }

private:
    // Members are initialised in this order: tone_ must stay ahead of osc_, and held_ ahead of
    // length_.
    const Tone tone_;  // the oscillator keeps a reference to it
    const int rate_;
    const float held_;
    const size_t length_;
    Oscillator osc_;
    LowPass lowPass_, highPassBase_;
    const float secondsPerSample_;
    double glideSamples_ = 1, glideStep_ = 1, cutoffStep_ = 1;
    bool sweep_ = false, vibrato_ = false;
    double cutoff_ = 0, frequency_ = 0, wobble_ = 1;
    size_t i_ = 0;
};

ToneSynth::ToneSynth(const Tone& tone, int sampleRate) {
    // Leaves no voices and a length of 0, so Next writes nothing.
    if (sampleRate <= 0) return;
    const int voices = std::clamp(tone.voices, 1, MAX_VOICES);
    // Without detune the copies would be identical, and noise ignores frequency, so one voice is
    // enough.
    if (voices == 1 || tone.detune == 0 || tone.wave == Wave::Noise) {
        voices_.push_back(std::make_unique<Voice>(tone, sampleRate));
    } else {
        for (int v = 0; v < voices; ++v) {
            Tone voice = tone;
            // Evenly from -detune to +detune cents.
            const float cents = tone.detune * (2.0f * static_cast<float>(v) / static_cast<float>(voices - 1) - 1.0f);
            // Three voices with a detune of 12 at 440 Hz play about 436.96, 440 and 443.06 Hz.
            const float ratio = std::exp2(cents / 1200.0f);
            voice.frequency *= ratio;
            if (voice.frequencyEnd > 0) voice.frequencyEnd *= ratio;
            // Detuned voices drift apart in phase, so their powers add: four at half gain give 4 *
            // 0.25 = 1.
            voice.gain = tone.gain / std::sqrt(static_cast<float>(voices));
            voices_.push_back(std::make_unique<Voice>(voice, sampleRate));
        }
    }
    // The copies differ only in pitch and gain, so the first one's length holds for all.
    length_ = voices_.front()->Length();
}

ToneSynth::~ToneSynth() = default;

void ToneSynth::Next(float* out, size_t count) {
    // position_ never passes length_, so the subtraction cannot wrap. Whatever `out` holds beyond
    // the reduced count is left untouched.
    count = std::min(count, length_ - position_);
    position_ += count;
    if (voices_.size() == 1) {
        voices_.front()->Next(out, count);
        return;
    }
    // The chorus: the voices added in order onto silence.
    std::fill_n(out, count, 0.0f);
    scratch_.resize(count);
    for (const auto& voice : voices_) {
        voice->Next(scratch_.data(), count);
        for (size_t i = 0; i < count; ++i) out[i] += scratch_[i];
    }
}

}  // namespace engine::synth
