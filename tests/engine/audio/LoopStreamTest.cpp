#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/LoopStream.h"
#include "engine/audio/Synth.h"

namespace synth = engine::synth;

namespace {

constexpr int RATE = 8000;  // small, so the whole loop is quick to compare

// Three tracks that exercise what a stream must get right: a chorus pad whose
// long notes ring past the loop's end into its start, a lead that glides,
// wobbles and sweeps its filter, and noise hits; each panned its own way.
synth::Loop Piece() {
    synth::Loop loop;
    loop.bpm = 120;
    loop.beats = 8;
    loop.peak = 0.7f;
    synth::Track pad;
    pad.instrument.wave = synth::Wave::Saw;
    pad.instrument.voices = 3;
    pad.instrument.detune = 12;
    pad.instrument.lowPass = 1800;
    pad.instrument.envelope = {0.2f, 0.3f, 0.6f, 1.5f};
    pad.pan = -0.6f;
    pad.notes = {{0, 4, 57.0f}, {4, 4, 60.0f}, {6, 2, 64.0f}};
    synth::Track lead;
    lead.instrument.wave = synth::Wave::Square;
    lead.instrument.frequencyEnd = 330;
    lead.instrument.frequency = 440;
    lead.instrument.vibratoHz = 5;
    lead.instrument.vibratoDepth = 0.3f;
    lead.instrument.lowPass = 3000;
    lead.instrument.lowPassEnd = 600;
    lead.gate = 0.8f;
    lead.pan = 0.8f;
    for (int i = 0; i < 16; ++i) lead.notes.push_back({0.5f * i, 0.5f, 69.0f + (i % 5)});
    synth::Track hat;
    hat.instrument.wave = synth::Wave::Noise;
    hat.instrument.duration = 0.02f;
    hat.instrument.envelope.release = 0.05f;
    hat.gate = 0;
    for (int i = 0; i < 8; ++i) hat.notes.push_back({i + 0.5f, 0.25f, std::nullopt});
    loop.tracks = {pad, lead, hat};
    return loop;
}

// A loop shorter than its note: the tail goes round three times more.
synth::Loop Drone() {
    synth::Loop loop;
    loop.bpm = 120;
    loop.beats = 1;
    synth::Track track;
    track.instrument.wave = synth::Wave::Triangle;
    track.instrument.duration = 0.4f;
    track.instrument.envelope.release = 1.2f;
    track.gate = 0;
    track.notes = {{0.25f, 1, 62.0f}};
    loop.tracks = {track};
    return loop;
}

// Read in runs of `step` frames from `from`, `count` frames in all.
std::vector<float> Streamed(synth::LoopStream& stream, size_t from, size_t count, size_t step) {
    std::vector<float> out(2 * count);
    for (size_t done = 0; done < count; done += step) {
        const size_t n = std::min(step, count - done);
        stream.Read(from + done, n, out.data() + 2 * done);
    }
    return out;
}

// The stream gives what the whole render gives, sample for sample, in runs
// of any length, from any frame, round the end.
TEST(LoopStreamTest, StreamsTheSamplesOfTheWholeRender) {
    for (const synth::Loop& loop : {Drone(), Piece()}) {
        const std::vector<float> whole = synth::RenderLoop(loop, RATE);
        synth::LoopStream stream(loop, RATE);
        ASSERT_EQ(2 * stream.Frames(), whole.size());
        ASSERT_TRUE(stream.Prepare());
        for (size_t step : {size_t{1000}, size_t{4096}, size_t{777}})
            EXPECT_EQ(Streamed(stream, 0, stream.Frames(), step), whole) << "runs of " << step;

        // From the middle on past the end: the rest, then the start again.
        const size_t from = stream.Frames() * 3 / 4, count = stream.Frames() * 3 / 2;
        std::vector<float> expected;
        for (size_t f = 0; f < count; ++f) {
            const size_t at = (from + f) % stream.Frames();
            expected.insert(expected.end(), {whole[2 * at], whole[2 * at + 1]});
        }
        EXPECT_EQ(Streamed(stream, from, count, 1500), expected);
        // A jump back reads the same as the first time.
        EXPECT_EQ(Streamed(stream, 300, 2000, 512),
                  std::vector<float>(whole.begin() + 2 * 300, whole.begin() + 2 * 2300));
    }
}

// Readied a share at a time (a build without threads spreads it over
// frames), the stream is the one readied at once, sample for sample.
TEST(LoopStreamTest, ReadiedInSharesGivesTheSameSamples) {
    const synth::Loop loop = Piece();
    const std::vector<float> whole = synth::RenderLoop(loop, RATE);
    synth::LoopStream stream(loop, RATE);
    int shares = 0;
    while (!stream.PrepareSome(5000)) ASSERT_LT(++shares, 100);
    EXPECT_GT(shares, 2);  // it did come in shares
    EXPECT_TRUE(stream.PrepareSome(5000));  // and stays ready
    EXPECT_EQ(Streamed(stream, 0, stream.Frames(), 4096), whole);
}

}  // namespace
