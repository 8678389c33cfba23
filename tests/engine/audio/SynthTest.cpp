#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace synth = engine::synth;

namespace {

constexpr int RATE = 44100;

float Peak(const std::vector<float>& pcm, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, pcm.size()); ++i) peak = std::max(peak, std::fabs(pcm[i]));
    return peak;
}

// Frequency of a clean periodic signal from its upward zero crossings.
double MeasuredHz(const std::vector<float>& pcm, size_t from, size_t to) {
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (pcm[i - 1] < 0 && pcm[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    return crossings < 2 ? 0 : (crossings - 1) * static_cast<double>(RATE) / static_cast<double>(last - first);
}

synth::Tone Sine(float hz, float duration) {
    synth::Tone t;
    t.frequency = hz;
    t.duration = duration;
    t.envelope = {0.005f, 0.0f, 1.0f, 0.05f};
    return t;
}

}  // namespace

TEST(SynthTest, ToneHasItsPitchAndGlidesToItsEndFrequency) {
    const std::vector<float> steady = synth::RenderTone(Sine(441, 1.0f), RATE);
    EXPECT_NEAR(MeasuredHz(steady, RATE / 10, RATE * 9 / 10), 441.0, 1.0);

    synth::Tone glide = Sine(200, 0.5f);
    glide.frequencyEnd = 800;
    const std::vector<float> up = synth::RenderTone(glide, RATE);
    // Exponential: the middle of the glide sits at the geometric mean.
    EXPECT_NEAR(MeasuredHz(up, RATE / 4 - 500, RATE / 4 + 500), 400.0, 12.0);
    EXPECT_NEAR(MeasuredHz(up, RATE / 2 + 100, RATE / 2 + 2000), 800.0, 12.0);
}

TEST(SynthTest, EnvelopeStartsAndEndsSilentAndLastsHoldPlusRelease) {
    synth::Tone t = Sine(300, 0.2f);
    t.envelope = {0.01f, 0.05f, 0.5f, 0.1f};
    const std::vector<float> pcm = synth::RenderTone(t, RATE);
    EXPECT_NEAR(static_cast<double>(pcm.size()), 0.3 * RATE, 2.0);
    EXPECT_LT(Peak(pcm, 0, 10), 0.01f);
    EXPECT_GT(Peak(pcm, RATE / 100, RATE / 50), 0.9f);                 // full after the attack
    EXPECT_NEAR(Peak(pcm, RATE / 10, RATE * 2 / 10), 0.5f, 0.01f);    // then the sustain level
    EXPECT_LT(Peak(pcm, pcm.size() - 40, pcm.size()), 0.001f);
}

TEST(SynthTest, LayeredEffectIsNormalisedToItsPeakWithSilentEdges) {
    synth::Effect effect;
    effect.peak = 0.8f;
    for (float hz : {220.0f, 330.0f, 440.0f}) {
        synth::Tone t = Sine(hz, 0.1f);
        t.gain = 3;  // together far over full scale before normalising
        t.envelope.attack = 0;  // an abrupt start; the edge fade must catch it
        t.wave = synth::Wave::Square;
        effect.tones.push_back(t);
    }
    effect.tones[2].delay = 0.05f;
    const std::vector<float> pcm = synth::RenderEffect(effect, RATE);
    EXPECT_NEAR(static_cast<double>(pcm.size()), 0.2 * RATE, 2.0);
    EXPECT_NEAR(Peak(pcm), 0.8f, 1e-4f);
    EXPECT_LT(std::fabs(pcm.front()), 1e-3f);
    EXPECT_LT(std::fabs(pcm.back()), 1e-3f);
}

TEST(SynthTest, LoopTailWrapsToTheStartAndNotesRepeatExactly) {
    synth::Loop loop;
    loop.bpm = 120;  // half a second per beat
    loop.beats = 4;
    synth::Track track;
    track.instrument = Sine(440, 0.1f);
    track.instrument.envelope.release = 0.6f;
    track.gate = 0;  // hold for the instrument's duration
    track.notes = {{0, 1, 69.0f}, {2, 1, 69.0f}, {3.5f, 0.5f, 69.0f}};
    loop.tracks.push_back(track);
    const std::vector<float> stereo = synth::RenderLoop(loop, RATE);
    ASSERT_EQ(stereo.size(), static_cast<size_t>(2 * 2 * RATE));
    std::vector<float> pcm;  // the left side; a track in the middle sounds the same on both
    for (size_t i = 0; i < stereo.size(); i += 2) {
        ASSERT_EQ(stereo[i], stereo[i + 1]) << i;
        pcm.push_back(stereo[i]);
    }

    // The note on beat 3.5 rings 0.45 s past the end: its tail adds to the
    // note on beat 0, so the start is louder than the identical note on beat 2.
    const size_t beat = RATE / 2;
    float diff = 0;
    for (size_t i = 0; i < beat; ++i) diff = std::max(diff, std::fabs(pcm[i] - pcm[2 * beat + i]));
    EXPECT_GT(diff, 0.05f);
    EXPECT_LT(std::fabs(pcm.back() - pcm.front()), 0.1f);  // no step at the seam
}

// Tracks stand where their pan puts them: one on the left is silent on the
// right, one halfway right is half as loud on the left.
TEST(SynthTest, EachTrackOfALoopStandsWhereItsPanPutsIt) {
    synth::Loop loop;
    loop.bpm = 60;
    loop.beats = 2;
    loop.peak = 0.5f;
    synth::Track left;
    left.instrument = Sine(440, 0.5f);
    left.pan = -1;
    left.notes = {{0, 1, 69.0f}};
    synth::Track right = left;
    right.pan = 0.5f;
    right.notes = {{1, 1, 69.0f}};
    loop.tracks = {left, right};
    const std::vector<float> stereo = synth::RenderLoop(loop, RATE);
    float l0 = 0, r0 = 0, l1 = 0, r1 = 0;  // loudest of each side in each beat
    for (size_t f = 0; f < stereo.size() / 2; ++f) {
        const bool first = f < static_cast<size_t>(RATE);
        (first ? l0 : l1) = std::max(first ? l0 : l1, std::fabs(stereo[2 * f]));
        (first ? r0 : r1) = std::max(first ? r0 : r1, std::fabs(stereo[2 * f + 1]));
    }
    EXPECT_NEAR(l0, 0.5f, 1e-4f);
    EXPECT_LT(r0, 1e-3f);
    EXPECT_NEAR(r1, 0.5f, 1e-4f);
    EXPECT_NEAR(l1, 0.25f, 1e-3f);
}

TEST(SynthTest, NoiseIsTheSameOnEveryRender) {
    synth::Tone t = Sine(0, 0.05f);
    t.wave = synth::Wave::Noise;
    t.highPass = 2000;
    EXPECT_EQ(synth::RenderTone(t, RATE), synth::RenderTone(t, RATE));
    synth::Tone other = t;
    other.noiseSeed = 9;
    EXPECT_NE(synth::RenderTone(t, RATE), synth::RenderTone(other, RATE));
}

TEST(SynthTest, NoteNames) {
    const std::pair<const char*, float> cases[] = {
        {"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Eb3", 51}, {"B1", 35}, {"C-1", 0}, {"g5", 79}};
    for (auto [name, midi] : cases) {
        ASSERT_TRUE(synth::ParseNoteName(name)) << name;
        EXPECT_EQ(*synth::ParseNoteName(name), midi) << name;
    }
    for (const char* bad : {"H2", "C", "4", "C44", "C#", "Cx4", ""}) EXPECT_FALSE(synth::ParseNoteName(bad)) << bad;
    EXPECT_NEAR(synth::NoteFrequency(69), 440.0f, 1e-3f);
    EXPECT_NEAR(synth::NoteFrequency(81), 880.0f, 1e-3f);
}

TEST(SynthTest, PatternStepsHoldsRestsAndErrors) {
    std::string error;
    auto pattern = synth::ParsePattern("C4 - - . | x . E4 -", 0.5f, error);
    ASSERT_TRUE(pattern) << error;
    EXPECT_FLOAT_EQ(pattern->beats, 4.0f);
    ASSERT_EQ(pattern->notes.size(), 3u);
    EXPECT_FLOAT_EQ(pattern->notes[0].beat, 0);
    EXPECT_FLOAT_EQ(pattern->notes[0].beats, 1.5f);
    EXPECT_EQ(pattern->notes[0].pitch, 60.0f);
    EXPECT_FLOAT_EQ(pattern->notes[1].beat, 2.0f);
    EXPECT_FALSE(pattern->notes[1].pitch);
    EXPECT_FLOAT_EQ(pattern->notes[2].beat, 3.0f);
    EXPECT_FLOAT_EQ(pattern->notes[2].beats, 1.0f);

    EXPECT_FALSE(synth::ParsePattern("- C4", 1, error));
    EXPECT_NE(error.find("step 1"), std::string::npos) << error;
    EXPECT_FALSE(synth::ParsePattern("C4 . -", 1, error));  // a rest ends the note
    EXPECT_NE(error.find("step 3"), std::string::npos) << error;
    EXPECT_FALSE(synth::ParsePattern("C4 H4", 1, error));
    EXPECT_NE(error.find("\"H4\""), std::string::npos) << error;
}

// A chorus of detuned copies beats: the sum's loudness swells and falls at
// the copies' difference in pitch, where a single voice stays level.
TEST(SynthTest, ChorusVoicesBeatAndKeepTheLevel) {
    synth::Tone one = Sine(440, 1.0f);
    synth::Tone chorus = one;
    chorus.voices = 2;
    chorus.detune = 20;  // +-20 cents: about 10 Hz apart
    const std::vector<float> plain = synth::RenderTone(one, RATE);
    const std::vector<float> thick = synth::RenderTone(chorus, RATE);
    ASSERT_EQ(thick.size(), plain.size());
    float lowest = 10, highest = 0;
    for (size_t from = RATE / 10; from + RATE / 50 < RATE * 9 / 10; from += RATE / 100) {
        const float p = Peak(thick, from, from + RATE / 100);
        lowest = std::min(lowest, p);
        highest = std::max(highest, p);
    }
    EXPECT_LT(lowest, 0.3f);   // the copies cancel at the trough of a beat
    EXPECT_GT(highest, 1.3f);  // and add up (each at 1 / sqrt 2) at the crest
    EXPECT_NEAR(Peak(plain, RATE / 10, RATE * 9 / 10), 1.0f, 0.01f);
}

// The room's tail: an effect with reverb is longer by the reverb's time and
// still sounds after its dry tones have ended, fading as it goes.
TEST(SynthTest, ReverbAddsADecayingTailAfterTheDrySound) {
    synth::Effect dry;
    dry.tones.push_back(Sine(600, 0.05f));
    synth::Effect wet = dry;
    wet.reverb = {0.4f, 0.5f};
    const std::vector<float> a = synth::RenderEffect(dry, RATE);
    const std::vector<float> b = synth::RenderEffect(wet, RATE);
    const size_t end = a.size();
    EXPECT_NEAR(static_cast<double>(b.size()), end + 0.5 * RATE, 2.0);
    const float early = Peak(b, end + RATE / 50, end + RATE / 10);
    const float late = Peak(b, end + RATE * 3 / 10, end + RATE * 4 / 10);
    EXPECT_GT(early, 0.01f);
    EXPECT_LT(late, early * 0.5f);
}
