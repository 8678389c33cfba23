#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/SoftMixer.h"

using namespace engine;

namespace {

constexpr int RATE = 1000;
// Longer than the ring holds, and not a whole number of its blocks.
constexpr size_t FRAMES = 3 * ClipStream::BLOCKS * ClipStream::BLOCK_FRAMES + 777;

float Value(size_t i, size_t channel) {
    return static_cast<float>(static_cast<int>((i * (37 + channel * 6)) % 2001) - 1000) / 1000.0f;
}

class Ramps : public ClipSource {
public:
    explicit Ramps(int* prepared = nullptr) : prepared_(prepared) {}
    bool Prepare() override {
        if (prepared_) ++*prepared_;
        return true;
    }
    void Read(size_t from, size_t count, float* out) override {
        for (size_t f = 0; f < count; ++f)
            for (size_t c = 0; c < 2; ++c) out[2 * f + c] = Value((from + f) % FRAMES, c);
    }

private:
    int* prepared_;
};

std::vector<float> Whole() {
    std::vector<float> samples;
    for (size_t f = 0; f < FRAMES; ++f) samples.insert(samples.end(), {Value(f, 0), Value(f, 1)});
    return samples;
}

std::shared_ptr<AudioClip> Streamed(int* prepared = nullptr) {
    return std::make_shared<AudioClip>(
        "piece", static_cast<int64_t>(FRAMES), 2, RATE, [] { return Whole(); },
        [prepared] { return std::make_unique<Ramps>(prepared); });
}

// Frames as a device takes them, the game's frame filling the stream between.
std::vector<float> Play(SoftMixer& mixer, ClipStream* stream, size_t frames) {
    std::vector<float> out(2 * frames);
    for (size_t done = 0; done < frames; done += 250) {
        if (stream) stream->Fill();
        mixer.Mix(out.data() + 2 * done, std::min<size_t>(250, frames - done));
    }
    return out;
}

// Streamed, a clip sounds as it does made whole: every frame, across the
// ring's blocks and round the loop's end, from where its voice starts.
TEST(ClipStreamTest, AStreamedLoopPlaysAsTheSameClipMadeWhole) {
    int prepared = 0;
    const auto streamed = Streamed(&prepared);
    const auto whole = std::make_shared<AudioClip>("whole", Whole(), 2, RATE);
    EXPECT_FALSE(streamed->IsReady());
    streamed->MakeReady();
    streamed->MakeReady();
    ASSERT_TRUE(streamed->IsReady());
    EXPECT_EQ(prepared, 1);
    for (double start : {0.0, static_cast<double>(FRAMES - 3000) / RATE}) {
        SoftMixer a(RATE), b(RATE);
        a.Play(streamed, 0.8f, 1.0f, true, start);
        b.Play(whole, 0.8f, 1.0f, true, start);
        streamed->Stream()->Fill();  // the frame that starts a voice fills its start
        const size_t frames = FRAMES + 5000;
        EXPECT_EQ(Play(a, streamed->Stream(), frames), Play(b, nullptr, frames)) << "from " << start << " s";
    }
}

// Where the stream has not made the frames yet the voice waits, silent and
// in place, and goes on from there once they are made.
TEST(ClipStreamTest, AVoiceWaitsInPlaceForFramesNotMadeYet) {
    const auto streamed = Streamed();
    streamed->MakeReady();
    SoftMixer mixer(RATE);
    const SoftMixer::VoiceId id = mixer.Play(streamed, 1.0f, 1.0f, false, 1.0);
    std::vector<float> out(2 * 100);
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(out, std::vector<float>(200, 0.0f));
    EXPECT_TRUE(mixer.IsPlaying(id));
    streamed->Stream()->Fill();
    mixer.Mix(out.data(), 100);
    // Ramping in from frame 1000 (a second in), as a fresh voice does.
    const float unit = 1.0f / AudioClip::FULL_SCALE;
    EXPECT_FLOAT_EQ(out[2 * 50], AudioClip::ToPcm(Value(1050, 0)) * unit * std::min(1.0f, 51 / (SoftMixer::RAMP_SECONDS * RATE)));
}

}  // namespace
