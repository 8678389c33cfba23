#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float DT = 1.0f / 64;  // exact in binary, so frame counts are exact

class AudioTest : public ::testing::Test {
protected:
    AudioTest() { eng.AddSystem(std::make_shared<AudioSystem>()); }
    ~AudioTest() override {
        Time::SetTimeScale(1);
        AudioMixer::SetPaused(false);
    }

    AudioSource* Source(double clipSeconds, bool loop = false, float pitch = 1) {
        auto* s = scene.CreateObject("speaker")->AddComponent<AudioSource>();
        s->SetClip(AudioClip::Silent("beep", clipSeconds, 1, 8000));
        s->SetLoop(loop);
        s->SetPitch(pitch);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Tick(DT);
    }

    Engine eng;
    Scene& scene = eng.GetScene();
};

TEST_F(AudioTest, PlayingEndsWhenTheClipWouldHaveEndedAtItsPitch) {
    struct Case {
        float pitch;
        int frames;  // of a 0.5 s clip
    };
    for (Case c : {Case{1, 32}, Case{2, 16}, Case{0.5f, 64}, Case{1.25f, 26}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = Source(0.5, false, c.pitch);
        s->Play();
        Frames(c.frames - 1);
        EXPECT_TRUE(s->IsPlaying());
        Frames(1);
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->PlaybackTime(), 0);
    }
}

TEST_F(AudioTest, LoopsWrapAndKeepPlayingUntilStopped) {
    AudioSource* s = Source(0.5, true, 1.5f);
    s->Play();
    Frames(25);  // 25 / 64 x 1.5 = 0.5859375 s
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 0.0859375);
    Frames(640);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_LT(s->PlaybackTime(), 0.5);
    // Turning the loop off lets it run to the end of the current pass.
    s->SetLoop(false);
    Frames(22);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, AudioRunsOnUnscaledTimeFromTheFrameAfterPlay) {
    struct PlayInUpdate : Component {
        AudioSource* source = nullptr;
        void Update() override {
            if (Time::FrameCount() == 2) source->Play();
        }
    };
    AudioSource* s = Source(2 * DT);
    scene.CreateObject("player")->AddComponent<PlayInUpdate>()->source = s;
    Time::SetTimeScale(0);  // a paused game still hears its sounds end
    Frames(2);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->PlaybackTime(), 0);  // played during this frame: no time has passed for it yet
    Frames(1);
    EXPECT_TRUE(s->IsPlaying());
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, PausesHoldThePlayhead) {
    AudioSource* s = Source(0.5);
    s->Play();
    Frames(8);
    AudioMixer::SetPaused(true);
    Frames(100);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 0.125);
    AudioMixer::SetPaused(false);

    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->State().paused);
    Frames(100);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    Frames(24);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, StateFollowsTheObjectAndTheSettings) {
    AudioSource* s = Source(1.0);
    s->SetVolume(3);
    s->SetSpatialBlend(-1);
    s->SetPitch(-2);
    EXPECT_EQ(s->Volume(), 1);
    EXPECT_EQ(s->SpatialBlend(), 0);
    EXPECT_EQ(s->Pitch(), 0);
    s->SetPitch(1);

    s->Play();
    uint64_t firstPlay = s->State().playId;
    s->Play();
    EXPECT_NE(s->State().playId, firstPlay);  // a restart a mixer can tell apart
    s->object().SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    Log::ClearCaptured();
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Log::CapturedContains("inactive source"));

    // Play on awake starts it when the object comes back; a new clip stops it.
    s->SetPlayOnAwake(true);
    s->object().SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    s->SetClip(AudioClip::Silent("other", 1.0));
    EXPECT_FALSE(s->IsPlaying());
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioClipTest, LengthAndRegistryByName) {
    AudioClip stereo("s", std::vector<float>(44100 * 2 + 1, 0.0f), 2, 44100);
    EXPECT_EQ(stereo.Frames(), 44100);
    EXPECT_DOUBLE_EQ(stereo.Length(), 1.0);

    AudioClips::Clear();
    AudioClips::Register(AudioClip::Silent("coin", 0.25));
    AudioClips::Register(AudioClip::Silent("coin", 0.5));  // replaces
    ASSERT_TRUE(AudioClips::Find("coin"));
    EXPECT_DOUBLE_EQ(AudioClips::Find("coin")->Length(), 0.5);
    EXPECT_EQ(AudioClips::Find("missing"), nullptr);
    EXPECT_EQ(AudioClips::Names(), std::vector<std::string>{"coin"});
    AudioClips::Clear();
}

}  // namespace
