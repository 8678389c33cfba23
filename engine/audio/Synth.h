#pragma once
// A small synthesiser for short effects and music loops: oscillators and
// noise shaped by ADSR envelopes and one-pole filters, thickened by a
// chorus of detuned voices, layered into effects with a short room reverb;
// a step sequencer plays tracks of notes on a beat grid, each track placed
// between the two sides of a stereo picture. Output is float PCM (mono
// effects, interleaved stereo loops), peak-normalised below full scale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Seconds for the three ramps; `sustain` is the level held until release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One note of one oscillator. It sounds from `delay` for `duration` seconds
// and then for the envelope's release.
struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;   // Hz at the start
    float frequencyEnd = 0;  // Hz at the release, reached by an exponential glide; 0 = no glide
    float delay = 0;
    float duration = 0.1f;
    float gain = 1;
    float duty = 0.5f;        // Square only: the high share of a period
    float vibratoHz = 0;      // pitch wobble rate
    float vibratoDepth = 0;   // in semitones
    float lowPass = 0;        // cutoff in Hz; 0 = off
    float lowPassEnd = 0;     // cutoff at the release, glided to like the pitch; 0 = fixed
    float highPass = 0;       // cutoff in Hz; 0 = off
    unsigned noiseSeed = 1;   // noise is the same on every render
    int voices = 1;           // chorus: copies spread evenly over +-detune cents, at the same total level
    float detune = 0;         // cents from the middle to the outermost voice
    Envelope envelope;

    float Length() const { return delay + duration + envelope.release; }
};

// A small room: parallel feedback combs into two all-passes, mixed in.
struct Reverb {
    float mix = 0;     // wet share added to the dry sound; 0 = off
    float time = 0.6f; // seconds for the tail to fall by 60 dB
    float Tail() const { return mix > 0 ? time : 0.0f; }
};

struct Effect {
    std::vector<Tone> tones;
    float peak = 0.89f;  // loudest sample after normalising (about -1 dB)
    Reverb reverb;       // its tail lengthens the clip by `time`
};

inline constexpr int MAX_VOICES = 8;

// A note of a track. `pitch` is a MIDI note number (69 = A4 = 440 Hz); an
// absent pitch plays the instrument's own frequency (drums).
struct Note {
    float beat = 0;
    float beats = 1;
    std::optional<float> pitch;
};

struct Track {
    Tone instrument;  // its frequency, delay and duration are set per note
    float gate = 0.9f;  // share of a note's length held before the release
    float pan = 0;      // -1 left, 0 the middle (full on both sides), 1 right
    std::vector<Note> notes;
};

struct Loop {
    float bpm = 120;
    float beats = 16;
    std::vector<Track> tracks;
    float peak = 0.7f;

    float Seconds() const { return beats * 60.0f / bpm; }
};

inline constexpr float EDGE_FADE_SECONDS = 0.003f;
inline constexpr float MAX_LOOP_SECONDS = 180.0f;  // longest loop rendered
// What content may ask of one clip, so no file can hold up the game while
// its sounds are made: tones of an effect, its length, notes of a loop, and
// seconds of sound made for a clip (every voice of every tone or note).
inline constexpr size_t MAX_TONES = 64;
inline constexpr float MAX_EFFECT_SECONDS = 10.0f;
inline constexpr size_t MAX_NOTES = 4096;
inline constexpr float MAX_RENDER_SECONDS = 1200.0f;

// Seconds of sound RenderEffect and RenderLoop make, every voice counted: the work they take.
float RenderCost(const Effect& effect);
float RenderCost(const Loop& loop);

// Normalised to the effect's peak, with short fades at both ends.
std::vector<float> RenderEffect(const Effect& effect, int sampleRate);
// How many samples RenderEffect gives and how many stereo frames (two
// samples each) RenderLoop gives, without rendering.
size_t EffectSamples(const Effect& effect, int sampleRate);
size_t LoopFrames(const Loop& loop, int sampleRate);
// Interleaved stereo, normalised to the loop's peak; tails past the end wrap
// round to the start, so the loop repeats without a seam.
std::vector<float> RenderLoop(const Loop& loop, int sampleRate);

// The tone alone, from its start (its delay is not applied).
std::vector<float> RenderTone(const Tone& tone, int sampleRate);
// Adds the tone into `out` from its delay; with `wrap` it continues from the
// start of `out` when it runs past the end, otherwise it is cut there.
void AddTone(const Tone& tone, int sampleRate, std::vector<float>& out, bool wrap);
void Normalise(std::vector<float>& samples, float peak);
// Adds the room's wet sound into `samples` in place.
void ApplyReverb(const Reverb& reverb, int sampleRate, std::vector<float>& samples);
void FadeEdges(std::vector<float>& samples, int sampleRate, float seconds);

float NoteFrequency(float midiNote);
// "A4", "C#3", "Eb5" -> MIDI number; nullopt when it is not a note name.
std::optional<float> ParseNoteName(std::string_view name);
struct Pattern {
    std::vector<Note> notes;
    float beats = 0;  // length of the pattern, rests included
};
// A track pattern: one token per step of `stepBeats`, separated by blanks.
// A note name starts a note, "x" a hit at the instrument's own frequency,
// "-" holds the previous note one more step, "." is a rest, "|" a bar line
// that only helps the reader.
std::optional<Pattern> ParsePattern(std::string_view pattern, float stepBeats, std::string& error);
std::optional<Wave> ParseWave(std::string_view name);

}  // namespace engine::synth
