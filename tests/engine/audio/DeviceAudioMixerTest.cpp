#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/ClipStream.h"
#include "engine/audio/DeviceAudioMixer.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class DeviceAudioMixerTest : public ::testing::Test {
protected:
    DeviceAudioMixerTest() {
        source = engine_.GetScene().CreateObject("speaker")->AddComponent<AudioSource>();
        // Off, so that a voice can only come from a test's own Play.
        source->SetPlayOnAwake(false);
        source->SetClip(AudioClip::Silent("beep", 1.0, 1, 1000));
        engine_.AddSystem(std::make_shared<AudioSystem>(bridge));
    }
    void Frame() { engine_.Tick(0.1f); }
    // Output frames of the soft mixer, to let fades finish.
    void Drain() {
        // Two floats a frame, left and right; 100 frames at 1000 Hz are 0.1 s.
        std::vector<float> out(2 * 100);
        soft.Mix(out.data(), 100);
    }

    Engine engine_;
    SoftMixer soft{1000};
    std::shared_ptr<DeviceAudioMixer> bridge = std::make_shared<DeviceAudioMixer>(soft);
    AudioSource* source = nullptr;
};

TEST_F(DeviceAudioMixerTest, OneVoicePerPlayThatEndsWithTheSource) {
    source->Play();
    Frame();
    EXPECT_EQ(soft.VoiceCount(), 1u);
    Frame();
    EXPECT_EQ(soft.VoiceCount(), 1u);  // the same play keeps its voice
    EXPECT_NEAR(source->PlaybackTime(), 0.2, 1e-6);  // playheads move as in every host

    source->Play();  // a restart replaces the voice
    Frame();
    Drain();
    EXPECT_EQ(soft.VoiceCount(), 1u);

    source->Stop();
    Frame();
    Drain();
    EXPECT_EQ(soft.VoiceCount(), 0u);

    source->Play();
    Frame();
    // `source` dangles from here on, so only the mixer is looked at afterwards.
    engine_.GetScene().DestroyImmediate(&source->object());
    Frame();
    Drain();
    EXPECT_EQ(soft.VoiceCount(), 0u);
}

TEST_F(DeviceAudioMixerTest, PauseKeepsTheVoiceAndAPausedEngineMovesNothing) {
    source->SetLoop(true);
    source->Play();
    Frame();
    source->Pause();
    Frame();
    Drain();
    EXPECT_EQ(soft.VoiceCount(), 1u);
    EXPECT_TRUE(soft.IsPlaying(1));

    AudioMixer::SetPaused(true);
    const double before = source->PlaybackTime();
    // Resumed while the whole mixer is paused, the source stays put until that pause is lifted
    // too.
    source->UnPause();
    Frame();
    EXPECT_EQ(source->PlaybackTime(), before);
    AudioMixer::SetPaused(false);
    Frame();
    EXPECT_GT(source->PlaybackTime(), before);
}

TEST_F(DeviceAudioMixerTest, AClipNotYetMadeIsMadeWhenItsVoiceStarts) {
    auto later = std::make_shared<AudioClip>("later", 1000, 1, 1000, [] { return std::vector<float>(1000, 0.5f); });
    source->SetClip(later);
    source->Play();
    EXPECT_FALSE(later->IsReady());  // playing alone makes nothing
    Frame();
    EXPECT_TRUE(later->IsReady());
    std::vector<float> out(2 * 20);
    soft.Mix(out.data(), 20);
    // Index 38 is the left sample of frame 19, late enough for the fade-in to have reached full
    // level.
    EXPECT_FLOAT_EQ(out[38], 0.5f);
}

// Long music is made on the mixer's own thread: the frame that starts it
// does not wait, its voice waits silently where it starts and sounds (panned
// as its source is) once the clip is made.
TEST_F(DeviceAudioMixerTest, MusicMadeOnlyWhenItPlaysIsMadeAsideWhileTheFrameGoesOn) {
    std::atomic<bool> release{false};
    auto piece = std::make_shared<AudioClip>("piece", 1000, 1, 1000, [&release] {
        while (!release) std::this_thread::yield();
        return std::vector<float>(1000, 0.5f);
    });
    piece->SetMadeAhead(false);
    source->SetClip(piece);
    source->SetLoop(true);
    source->SetPanStereo(-0.5f);
    source->Play();
    Frame();  // returns although the clip is not made
    EXPECT_FALSE(piece->IsReady());
    std::vector<float> out(2 * 20);
    soft.Mix(out.data(), 20);
    EXPECT_EQ(out[38], 0.0f);
    release = true;
    while (!piece->IsReady()) std::this_thread::yield();
    soft.Mix(out.data(), 20);
    EXPECT_FLOAT_EQ(out[38], 0.5f);   // the near side in full
    EXPECT_FLOAT_EQ(out[39], 0.25f);  // the far side turned down
}

// Streamed music: its source is made ready aside when its voice starts,
// then each frame makes the runs the device is about to play.
TEST_F(DeviceAudioMixerTest, StreamedMusicIsReadiedAsideAndFilledByTheFrames) {
    struct Constant : ClipSource {
        bool Prepare() override { return true; }
        void Read(size_t, size_t count, float* out) override { std::fill_n(out, 2 * count, 0.5f); }
    };
    constexpr int64_t kFrames = 200000;  // far more than the ring holds
    std::atomic<int> wholeRenders{0};
    auto piece = std::make_shared<AudioClip>(
        "piece", kFrames, 2, 1000,
        [&] {
            ++wholeRenders;
            return std::vector<float>(2 * kFrames, 0.5f);
        },
        [] { return std::make_unique<Constant>(); });
    piece->SetMadeAhead(false);
    source->SetClip(piece);
    source->SetLoop(true);
    source->Play();
    Frame();
    while (!piece->IsReady()) std::this_thread::yield();
    std::vector<float> out(2 * 100);
    for (int frame = 0; frame < 30; ++frame) {  // 3 s of sound at 0.1 s a frame
        Frame();
        soft.Mix(out.data(), 100);
    }
    EXPECT_FLOAT_EQ(out[198], 0.5f);
    EXPECT_FLOAT_EQ(out[199], 0.5f);
    EXPECT_EQ(wholeRenders, 0) << "the piece was made whole";
}

// Without a thread to make it on, a streamed piece is readied a share each
// frame: the frame its voice starts does none of it, none waits for all of it,
// and the piece sounds once ready.
TEST_F(DeviceAudioMixerTest, WithoutAThreadStreamedMusicIsReadiedOverFrames) {
    struct Shares : ClipSource {
        int* calls;
        explicit Shares(int* c) : calls(c) {}
        bool Prepare() override { return PrepareSome(SIZE_MAX); }
        bool PrepareSome(size_t) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a share's work
            return ++*calls >= 3;
        }
        void Read(size_t, size_t count, float* out) override { std::fill_n(out, 2 * count, 0.5f); }
    };
    SoftMixer here{1000};
    auto inFrames = std::make_shared<DeviceAudioMixer>(here, DeviceAudioMixer::Making::InFrames);
    Engine eng;
    auto* speaker = eng.GetScene().CreateObject("speaker")->AddComponent<AudioSource>();
    speaker->SetPlayOnAwake(false);
    eng.AddSystem(std::make_shared<AudioSystem>(inFrames));
    int calls = 0;
    auto piece = std::make_shared<AudioClip>(
        "piece", 200000, 2, 1000, [] { return std::vector<float>(400000, 0.5f); },
        [&calls] { return std::make_unique<Shares>(&calls); });
    piece->SetMadeAhead(false);
    speaker->SetClip(piece);
    speaker->SetLoop(true);
    speaker->Play();
    eng.Tick(0.1f);
    EXPECT_EQ(calls, 0);
    std::vector<int> seen;
    for (int frame = 0; frame < 6 && !piece->IsReady(); ++frame) {
        eng.Tick(0.1f);
        seen.push_back(calls);
    }
    ASSERT_TRUE(piece->IsReady());
    EXPECT_EQ(calls, 3);
    EXPECT_GE(seen.front(), 1);
    EXPECT_LE(seen.front(), 2) << "one frame did all of it";
    std::vector<float> out(2 * 100);
    for (int frame = 0; frame < 3; ++frame) {
        eng.Tick(0.1f);
        here.Mix(out.data(), 100);
    }
    EXPECT_FLOAT_EQ(out[198], 0.5f);
}

// A desktop holds the making until its first frame is on screen: nothing is
// made meanwhile, however many frames go by, and all of it once let go.
TEST_F(DeviceAudioMixerTest, MusicHeldBackIsMadeOnlyOnceLetGo) {
    std::atomic<int> renders{0};
    auto piece = std::make_shared<AudioClip>("piece", 1000, 2, 1000, [&] {
        ++renders;
        return std::vector<float>(2000, 0.5f);
    });
    piece->SetMadeAhead(false);
    bridge->HoldMakingAside(true);
    source->SetClip(piece);
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 5; ++i) Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // time enough for a thread that had started
    EXPECT_EQ(renders, 0);
    EXPECT_FALSE(piece->IsReady());
    bridge->HoldMakingAside(false);
    while (!piece->IsReady()) std::this_thread::yield();
    EXPECT_EQ(renders, 1);
    std::vector<float> out(2 * 20);
    soft.Mix(out.data(), 20);
    EXPECT_FLOAT_EQ(out[38], 0.5f);
}

}  // namespace
