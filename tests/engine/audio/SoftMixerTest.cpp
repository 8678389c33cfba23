#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoftMixer.h"

using namespace engine;

namespace {

constexpr int RATE = 1000;  // small numbers keep the arithmetic readable
constexpr size_t RAMP = 4;  // RAMP_SECONDS at RATE

std::shared_ptr<const engine::AudioClip> Constant(float value, size_t frames, int rate = RATE) {
    return std::make_shared<engine::AudioClip>("constant", std::vector<float>(frames, value), 1, rate);
}

// A ramp 0, 1, 2, ... (in thousandths) so the read position shows in the output.
std::shared_ptr<const engine::AudioClip> Ramp(size_t frames, int rate = RATE) {
    std::vector<float> samples;
    for (size_t i = 0; i < frames; ++i) samples.push_back(static_cast<float>(i) / 1000.0f);
    return std::make_shared<engine::AudioClip>("ramp", std::move(samples), 1, rate);
}

std::vector<float> Left(SoftMixer& mixer, size_t frames) {
    std::vector<float> stereo(frames * 2);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (size_t i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
    return left;
}

float MaxStep(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

TEST(SoftMixerTest, StartAndStopRampInsteadOfJumping) {
    SoftMixer mixer(RATE);
    auto id = mixer.Play(Constant(0.6f, 1000), 1.0f, 1.0f, true);
    auto start = Left(mixer, 20);
    EXPECT_LT(start[0], 0.2f);  // no step from silence to full level
    EXPECT_NEAR(start[19], 0.6f, 1e-4f);  // 16-bit samples
    EXPECT_LE(MaxStep(start), 0.6f / RAMP + 1e-4f);

    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    auto stop = Left(mixer, 20);
    EXPECT_GT(stop[0], 0.4f);  // still fading, not cut
    EXPECT_LE(MaxStep(stop), 0.6f / RAMP + 1e-4f);
    EXPECT_FLOAT_EQ(stop[19], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(SoftMixerTest, VolumeScalesAndVoicesAdd) {
    SoftMixer mixer(RATE);
    mixer.Play(Constant(0.5f, 1000), 0.5f, 1.0f, true);
    mixer.Play(Constant(0.2f, 1000), 1.0f, 1.0f, true);
    EXPECT_NEAR(Left(mixer, 50).back(), 0.25f + 0.2f, 1e-4f);
    mixer.SetMasterVolume(0.5f);
    EXPECT_NEAR(Left(mixer, 50).back(), 0.225f, 1e-4f);
    // Out-of-range and non-finite volumes are clamped, never amplified into noise.
    SoftMixer loud(RATE);
    loud.Play(Constant(0.7f, 100), 50.0f, 1.0f, true);
    loud.Play(Constant(0.7f, 100), NAN, 1.0f, true);
    EXPECT_NEAR(Left(loud, 50).back(), 0.7f, 1e-4f);
}

// A mono voice stays whole on the side it leans to and is turned down on
// the other; stereo clips are balanced the same way.
TEST(SoftMixerTest, PanLeansAVoiceToOneSide) {
    struct Case {
        float pan, left, right;
    };
    for (const Case& c : {Case{0, 0.5f, 0.5f}, Case{0.4f, 0.3f, 0.5f}, Case{-1, 0.5f, 0}, Case{7, 0, 0.5f}}) {
        SoftMixer mixer(RATE);
        const auto id = mixer.Play(Constant(0.5f, 1000), 1.0f, 1.0f, true, 0, c.pan);
        std::vector<float> stereo(2 * 50);
        mixer.Mix(stereo.data(), 50);
        EXPECT_NEAR(stereo[98], c.left, 1e-5f) << c.pan;
        EXPECT_NEAR(stereo[99], c.right, 1e-5f) << c.pan;
        mixer.SetPan(id, -c.pan);
        mixer.Mix(stereo.data(), 50);
        EXPECT_NEAR(stereo[98], c.pan > 1 ? 0.5f : c.right, 1e-5f) << -c.pan;
    }
}

TEST(SoftMixerTest, ALoudMixIsBentBelowFullScaleNotClippedAndPassesUntouchedOnceQuiet) {
    constexpr int rate = 48000;
    std::vector<float> wave;  // 100 Hz at 0.7
    for (int i = 0; i < 480; ++i) wave.push_back(0.7f * std::sin(static_cast<float>(i) * 6.2831853f / 480.0f));
    auto sine = std::make_shared<engine::AudioClip>("sine", wave, 1, rate);
    SoftMixer mixer(rate);
    mixer.Play(sine, 1.0f, 1.0f, true);
    std::vector<float> stereo(2 * 9600);
    mixer.Mix(stereo.data(), 960);
    EXPECT_EQ(stereo[2 * 600], sine->SampleAt(120));  // a crest, untouched below the knee
    // Two more voices in step: 2.1 at the crests asked for.
    auto second = mixer.Play(sine, 1.0f, 1.0f, true, 960.0 / rate);
    auto third = mixer.Play(sine, 1.0f, 1.0f, true, 960.0 / rate);
    mixer.Mix(stereo.data(), 9600);
    float loudest = 0;
    for (float v : stereo) loudest = std::max(loudest, std::fabs(v));
    int flat = 0;  // samples at the top: a clipped wave has a flat top there (about 4700)
    for (size_t i = stereo.size() / 2; i < stereo.size(); ++i) flat += std::fabs(stereo[i]) > 0.995f * loudest;
    EXPECT_LE(loudest, SoftMixer::LIMIT_CEILING + 1e-5f);  // rounding aside
    EXPECT_GT(loudest, 0.85f);
    EXPECT_LT(flat, 2400) << "of 9600";
    // Quiet again: after the release the mix is exactly what the voice gives.
    mixer.Stop(second);
    mixer.Stop(third);
    mixer.Mix(stereo.data(), 9600);
    EXPECT_EQ(stereo[stereo.size() - 2 * 360], sine->SampleAt(120));  // a crest again
}

// The knee's curve: the identity up to the knee, rising all the way, never past the ceiling.
TEST(SoftMixerTest, LimitedPeaksBendSmoothlyTowardsTheCeiling) {
    EXPECT_EQ(SoftMixer::LimitedPeak(0.5f), 0.5f);
    EXPECT_EQ(SoftMixer::LimitedPeak(SoftMixer::LIMIT_KNEE), SoftMixer::LIMIT_KNEE);
    float last = SoftMixer::LIMIT_KNEE;
    for (float p = 0.76f; p < 40; p *= 1.1f) {
        const float out = SoftMixer::LimitedPeak(p);
        EXPECT_GE(out, last) << p;
        EXPECT_LE(out, SoftMixer::LIMIT_CEILING) << p;
        last = out;
    }
    EXPECT_NEAR(SoftMixer::LimitedPeak(0.76f), 0.76f, 1e-3f);  // no corner at the knee
}

TEST(SoftMixerTest, PitchAndSampleRateResample) {
    struct Case {
        int clipRate;
        float pitch;
        size_t expectFrames;  // output frames until the clip has ended
    };
    for (Case c : {Case{RATE, 1.0f, 100}, Case{RATE, 2.0f, 50}, Case{RATE, 0.5f, 200}, Case{RATE / 2, 1.0f, 200}}) {
        SoftMixer mixer(RATE);
        auto id = mixer.Play(Ramp(100, c.clipRate), 1.0f, c.pitch, false);
        auto out = Left(mixer, c.expectFrames - 2);
        EXPECT_TRUE(mixer.IsPlaying(id)) << c.clipRate << " " << c.pitch;
        Left(mixer, 4);
        EXPECT_FALSE(mixer.IsPlaying(id)) << c.clipRate << " " << c.pitch;
        // Mid-clip the ramp is read at the resampled speed (linear between samples).
        const size_t mid = c.expectFrames / 2;
        EXPECT_NEAR(out[mid], 0.050f, 0.0015f) << c.clipRate << " " << c.pitch;
    }
}

TEST(SoftMixerTest, LoopsWrapAroundAndOneShotsFadeBeforeTheEnd) {
    SoftMixer mixer(RATE);
    auto id = mixer.Play(Ramp(10), 1.0f, 1.0f, true);
    auto out = Left(mixer, 35);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_NEAR(out[25], 0.005f, 1e-5f);  // third pass, sample 5
    EXPECT_NEAR(out[34], 0.004f, 1e-5f);

    SoftMixer once(RATE);
    once.Play(Constant(1.0f, 50), 1.0f, 1.0f, false);
    auto tail = Left(once, 60);
    EXPECT_LE(MaxStep(tail), 1.0f / RAMP + 1e-5f);  // fades in and out, no click at either end
    EXPECT_EQ(once.VoiceCount(), 0u);
}

TEST(SoftMixerTest, PauseFadesOutHoldsThePlaceAndResumesThere) {
    SoftMixer mixer(RATE);
    auto id = mixer.Play(Ramp(1000), 1.0f, 1.0f, false, 0.1);  // from frame 100
    EXPECT_NEAR(Left(mixer, 10).back(), 0.109f, 1e-5f);
    mixer.SetPaused(id, true);
    auto fade = Left(mixer, 30);
    EXPECT_GT(fade[0], 0.05f);  // fading, not cut
    EXPECT_FLOAT_EQ(fade.back(), 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(id));
    mixer.SetPaused(id, false);
    // It went on only while still audible (three frames of the fade), then held.
    EXPECT_NEAR(Left(mixer, 10).back(), 0.122f, 1e-5f);
}

TEST(SoftMixerTest, AVoiceWaitsSilentlyInPlaceUntilItsClipIsMade) {
    SoftMixer mixer(RATE);
    auto later = std::make_shared<engine::AudioClip>("later", 1000, 1, RATE, [] {
        std::vector<float> samples;
        for (int i = 0; i < 1000; ++i) samples.push_back(static_cast<float>(i) / 1000.0f);
        return samples;
    });
    auto id = mixer.Play(later, 1.0f, 1.0f, false, 0.1);
    EXPECT_EQ(Left(mixer, 50), std::vector<float>(50, 0.0f));
    EXPECT_FALSE(later->IsReady());  // the mixer never makes it
    EXPECT_TRUE(mixer.IsPlaying(id));
    later->Samples();
    EXPECT_NEAR(Left(mixer, 10).back(), 0.109f, 1e-5f);  // from where it was asked to start
}

TEST(SoftMixerTest, ClipsOfAnyShapeMixToStereoAndEmptyOnesGiveNoVoice) {
    SoftMixer mixer(RATE);
    auto threeChannels = std::make_shared<engine::AudioClip>(
        "surround", std::vector<float>(300, 0.0f), 3, RATE);
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i) lr.insert(lr.end(), {0.25f, -0.5f, 0.9f});
    auto wide = std::make_shared<engine::AudioClip>("wide", lr, 3, RATE);
    mixer.Play(wide, 1, 1, true);
    std::vector<float> stereo(40);
    mixer.Mix(stereo.data(), 20);
    EXPECT_FLOAT_EQ(stereo[38], 0.25f);
    EXPECT_FLOAT_EQ(stereo[39], -0.5f);
    EXPECT_NE(mixer.Play(threeChannels, 1, 1, false), 0u);

    SoftMixer empty(RATE);
    EXPECT_EQ(empty.Play(nullptr, 1, 1, false), 0u);
    EXPECT_EQ(empty.Play(engine::AudioClip::Silent("none", 0), 1, 1, false), 0u);
    empty.Stop(12345);  // unknown ids are ignored
    EXPECT_EQ(empty.VoiceCount(), 0u);
}

}  // namespace
