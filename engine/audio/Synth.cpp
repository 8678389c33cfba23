/*
 * Turns descriptions of tones, effects and loops into float samples, and parses the text forms of
 * notes, patterns and waves. RenderEffect sums tones into one buffer, then adds reverb, sets the
 * peak and fades the edges; RenderLoop mixes notes into interleaved stereo that wraps round its
 * end, then sets the peak. A render told to stop returns an empty vector, as a bad sample rate
 * does. LoopStream repeats RenderLoop's arithmetic, so the two must change together.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>

#include "engine/audio/RenderStop.h"
#include "engine/audio/SynthVoice.h"

namespace engine::synth {

std::vector<float> RenderTone(const Tone& tone, int sampleRate) {
    if (sampleRate <= 0) return {};
    ToneSynth synth(tone, sampleRate);
    std::vector<float> out(synth.Length(), 0.0f);
    // The synth carries its state from one Next to the next, so the runs join without a seam.
    for (size_t at = 0; at < out.size(); at += kStopCheckSamples) {
        // A renderer told to stop gives the clip up here (see RenderStop.h).
        if (RenderStop::Requested()) return {};
        synth.Next(out.data() + at, std::min(kStopCheckSamples, out.size() - at));
    }
    return out;
}


// With wrap, 5 samples at start 8 of a 10-sample buffer go to 8 and 9, then 0 to 2, and a longer
// pcm goes round again. Without it, what passes the end is dropped.
void MixAt(const std::vector<float>& pcm, std::vector<float>& out, size_t start, bool wrap) {
    // In plain runs (no index checks inside) so the compiler can vectorise.
    size_t from = 0;
    size_t at = out.empty() ? 0 : start % out.size();
    if (!wrap && start >= out.size()) return;
    while (from < pcm.size() && !out.empty()) {
        const size_t n = std::min(pcm.size() - from, out.size() - at);
        float* dst = out.data() + at;
        const float* src = pcm.data() + from;
        for (size_t i = 0; i < n; ++i) dst[i] += src[i];
        from += n;
        at = 0;
        if (!wrap) return;
    }
}

void AddTone(const Tone& tone, int sampleRate, std::vector<float>& out, bool wrap) {
    if (sampleRate <= 0) return;
    MixAt(RenderTone(tone, sampleRate), out, SecondsToSamples(tone.delay, sampleRate), wrap);
}

// Raises quiet sound as well as lowering loud: a loudest sample of 0.5 with a peak of 0.8 gives a
// factor of 1.6. Silence or an infinite peak gives no usable factor, so the samples stay as they
// are.
void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0 || !std::isfinite(loudest)) return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : samples) s *= scale;
}

// Capping n at half the samples keeps the two fades from overlapping. With n of 4 the factors are
// 0, 0.25, 0.5 and 0.75 from each end inwards.
void FadeEdges(std::vector<float>& samples, int sampleRate, float seconds) {
    const size_t n = std::min(SecondsToSamples(seconds, sampleRate), samples.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

// Four feedback delays run side by side on the dry samples and are averaged into wet; two short
// ones in series then thicken the echoes. The buffer does not grow, so the caller leaves room for
// the tail.
void ApplyReverb(const Reverb& reverb, int sampleRate, std::vector<float>& samples) {
    if (reverb.mix <= 0 || reverb.time <= 0 || sampleRate <= 0 || samples.empty()) return;
    // Comb lengths with no common factor, so their echoes never line up.
    const float combSeconds[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    std::vector<float> wet(samples.size(), 0.0f);
    for (float seconds : combSeconds) {
        const size_t delay = std::max<size_t>(1, SecondsToSamples(seconds, sampleRate));
        // After time / seconds passes the gains multiply to 0.001, a drop of 60 dB, whatever the
        // delay's length; a time of 1 s gives the first line about 0.81.
        const float feedback = std::pow(10.0f, -3.0f * seconds / reverb.time);
        std::vector<float> line(delay, 0.0f);
        float damp = 0;  // a little darker with every pass, as walls absorb the highs
        for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            const float echo = line[at];
            damp += 0.35f * (echo - damp);
            line[at] = samples[i] + damp * feedback;
            wet[i] += echo * 0.25f;
        }
    }
    for (float seconds : {0.005f, 0.0017f}) {
        const size_t delay = std::max<size_t>(1, SecondsToSamples(seconds, sampleRate));
        std::vector<float> line(delay, 0.0f);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            const float buffered = line[at];
            const float in = wet[i];
            line[at] = in + buffered * 0.7f;
            wet[i] = buffered - in * 0.7f;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * reverb.mix;
}

size_t EffectSamples(const Effect& effect, int sampleRate) {
    if (sampleRate <= 0) return 0;
    float length = 0;
    for (const Tone& tone : effect.tones) length = std::max(length, tone.Length());
    return SecondsToSamples(length + std::clamp(effect.reverb.Tail(), 0.0f, 4.0f), sampleRate);
}

size_t LoopFrames(const Loop& loop, int sampleRate) {
    if (sampleRate <= 0 || loop.bpm <= 0) return 0;
    return SecondsToSamples(loop.Seconds(), sampleRate);
}

// An estimate of work, not a length: 0.5 s held plus 0.5 s of release with 3 voices costs 3.
// Reverb is not counted.
float RenderCost(const Effect& effect) {
    double seconds = 0;
    for (const Tone& tone : effect.tones)
        seconds += static_cast<double>(std::max(tone.duration, 0.0f) + std::max(tone.envelope.release, 0.0f)) *
                   std::clamp(tone.voices, 1, MAX_VOICES);
    return static_cast<float>(seconds);
}

float RenderCost(const Loop& loop) {
    if (loop.bpm <= 0) return 0;
    const double secondsPerBeat = 60.0 / loop.bpm;
    double seconds = 0;
    for (const Track& track : loop.tracks)
        for (const Note& note : track.notes) {
            // At 120 bpm and a gate of 0.5, a one-beat note is held 0.25 s; with 0.25 s of release
            // and one voice it adds 0.5 * 2 = 1.
            const double held = track.gate > 0 ? note.beats * secondsPerBeat * track.gate : track.instrument.duration;
            // Made (once per kind of note, at most) and mixed in.
            seconds += (std::max(held, 0.0) + std::max(track.instrument.envelope.release, 0.0f)) *
                       (std::clamp(track.instrument.voices, 1, MAX_VOICES) + 1);
        }
    return static_cast<float>(seconds);
}

std::vector<float> RenderEffect(const Effect& effect, int sampleRate) {
    if (sampleRate <= 0) return {};
    std::vector<float> out(EffectSamples(effect, sampleRate), 0.0f);
    for (const Tone& tone : effect.tones) AddTone(tone, sampleRate, out, false);
    if (RenderStop::Requested()) return {};
    // Reverb changes the peak, so Normalise has to follow it; the fade comes last and can only
    // lower samples.
    ApplyReverb(effect.reverb, sampleRate, out);
    Normalise(out, effect.peak);
    FadeEdges(out, sampleRate, EDGE_FADE_SECONDS);
    return out;
}

std::vector<float> RenderLoop(const Loop& loop, int sampleRate) {
    if (sampleRate <= 0 || loop.bpm <= 0) return {};
    const size_t frames = LoopFrames(loop, sampleRate);
    std::vector<float> out(2 * frames, 0.0f);
    const float secondsPerBeat = 60.0f / loop.bpm;
    for (const Track& track : loop.tracks) {
        // A balance: the far side turned down, the near one left in full.
        const float pan = std::clamp(track.pan, -1.0f, 1.0f);
        const float left = std::min(1.0f, 1.0f - pan), right = std::min(1.0f, 1.0f + pan);
        // Music repeats itself: each distinct note of a track is rendered once.
        std::map<std::pair<float, float>, std::vector<float>> rendered;
        for (const Note& note : track.notes) {
            // Unpitched notes share the key -1000, far below the MIDI range, which keeps them
            // apart from pitched ones.
            const float pitch = note.pitch.value_or(-1000.0f);
            auto [it, fresh] = rendered.try_emplace({pitch, note.beats});
            if (fresh) {
                Tone tone = track.instrument;
                if (note.pitch) {
                    const float f = NoteFrequency(*note.pitch);
                    // Keeps the sweep's ratio, and must run before frequency is replaced: a 200 to
                    // 100 Hz sweep played at 400 Hz ends at 200 Hz.
                    if (tone.frequencyEnd > 0 && tone.frequency > 0) tone.frequencyEnd *= f / tone.frequency;
                    tone.frequency = f;
                }
                if (track.gate > 0) tone.duration = note.beats * secondsPerBeat * track.gate;
                it->second = RenderTone(tone, sampleRate);
            }
            // Into both sides, wrapping round the end.
            const std::vector<float>& pcm = it->second;
            size_t at = frames == 0 ? 0 : SecondsToSamples(note.beat * secondsPerBeat, sampleRate) % frames;
            for (size_t from = 0; from < pcm.size() && frames > 0;) {
                const size_t n = std::min(pcm.size() - from, frames - at);
                float* dst = out.data() + 2 * at;
                const float* src = pcm.data() + from;
                for (size_t i = 0; i < n; ++i) {
                    dst[2 * i] += src[i] * left;
                    dst[2 * i + 1] += src[i] * right;
                }
                from += n;
                at = 0;
            }
        }
        // A stopped RenderTone leaves empty entries in the map, so the mix is incomplete and given
        // up.
        if (RenderStop::Requested()) return {};
    }
    Normalise(out, loop.peak);
    return out;
}

// Equal temperament from A4, note 69, at 440 Hz: 12 notes up doubles it, so 81 gives 880.
float NoteFrequency(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

// Gives the MIDI number, with octaves changing at C: C4 is (4 + 1) * 12 + 0 = 60 and Bb2 is 36 +
// 11 - 1 = 46. B#4 runs on into the next octave, as 72.
std::optional<float> ParseNoteName(std::string_view name) {
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = SEMITONES[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    const std::string_view octaveText = name.substr(i);
    bool negative = !octaveText.empty() && octaveText[0] == '-';
    const std::string_view digits = octaveText.substr(negative ? 1 : 0);
    // Exactly one digit is accepted, so octaves run from -9 to 9, and C10 or a bare C# fails.
    if (digits.size() != 1 || !std::isdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
    const int octave = (digits[0] - '0') * (negative ? -1 : 1);
    return static_cast<float>((octave + 1) * 12 + semitone);
}

// With stepBeats 0.5, "C4 - . x" gives C4 at beat 0 lasting 1 beat, an unpitched note at 1.5 and a
// length of 2 beats. An empty pattern is valid and has no notes; error is written only on failure.
std::optional<Pattern> ParsePattern(std::string_view pattern, float stepBeats, std::string& error) {
    std::vector<Note> notes;
    std::istringstream in{std::string(pattern)};
    std::string token;
    int step = 0;
    bool holding = false;  // the last note may still be held by "-"
    while (in >> token) {
        if (token == "|") continue;  // bar line, for reading only
        const float beat = static_cast<float>(step) * stepBeats;
        // Counted before the token is handled, so error messages number steps from 1.
        ++step;
        if (token == ".") {
            holding = false;
        } else if (token == "-") {
            if (!holding) {
                error = "step " + std::to_string(step) + ": \"-\" holds nothing (no note before it)";
                return std::nullopt;
            }
            // holding is set only once a note has been pushed, so back() has one to lengthen.
            notes.back().beats += stepBeats;
        } else if (token == "x" || token == "X") {
            notes.push_back({beat, stepBeats, std::nullopt});
            holding = true;
        } else if (auto pitch = ParseNoteName(token)) {
            notes.push_back({beat, stepBeats, pitch});
            holding = true;
        } else {
            error = "step " + std::to_string(step) + ": \"" + token +
                    "\" is not a note name (like C4, F#3, Bb2), x, - or .";
            return std::nullopt;
        }
    }
    return Pattern{std::move(notes), static_cast<float>(step) * stepBeats};
}

std::optional<Wave> ParseWave(std::string_view name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

}  // namespace engine::synth
