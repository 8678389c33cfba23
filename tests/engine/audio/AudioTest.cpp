/*
 * Checks how sound sources keep time and when clips get their samples, with no sound device.
 * Ticking the engine moves each playhead by the unscaled frame time times the pitch, so a clip's
 * length alone settles on which frame a play ends. The clip tests use clips whose samples come
 * from a function, and watch when and on which thread it runs: at first use, in a ClipRenderer, or
 * given up when the renderer goes. Time scale, mixer pause and the clip registry are static, so
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipRenderer.h"
#include "engine/audio/RenderStop.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float DT = 1.0f / 64;  // exact in binary, so frame counts are exact

class AudioTest : public ::testing::Test {
protected:
    AudioTest() { eng.AddSystem(std::make_shared<AudioSystem>()); }
    // Runs even when an assertion leaves a test early, so a stopped clock or a paused mixer does
    // not reach the next test.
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
    // Refers into `eng`, so it must stay declared after it: members are initialised in the order
    // they are declared.
    Scene& scene = eng.GetScene();
};

TEST_F(AudioTest, PlayingEndsWhenTheClipWouldHaveEndedAtItsPitch) {
    struct Case {
        float pitch;
        int frames;  // of a 0.5 s clip
    };
    // Frames are 0.5 / pitch x 64, rounded up: at 1.25 the clip lasts 0.4 s, which is 25.6 frames,
    // so it still plays after 25 and ends on the 26th.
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
    // 640 frames at this pitch are 15 s of clip, 30 whole passes, so the playhead is back at
    // 0.0859375 s.
    Frames(640);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_LT(s->PlaybackTime(), 0.5);
    // Turning the loop off lets it run to the end of the current pass.
    s->SetLoop(false);
    // The pass has 0.4140625 s left and a frame moves 0.0234375 s, so it ends on the 18th; 22
    // leaves a little over.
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
    // The clip is two frames long. The frame before this one took the playhead to 1/64 s, and this
    // one takes it to the end.
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, PausesHoldThePlayhead) {
    AudioSource* s = Source(0.5);
    s->Play();
    Frames(8);
    AudioMixer::SetPaused(true);
    Frames(100);
    // The mixer's pause leaves the source playing, unlike the source's own Pause below, which
    // makes IsPlaying false. Either way the playhead stays put.
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 0.125);
    AudioMixer::SetPaused(false);

    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->State().paused);
    Frames(100);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    // 8 of the clip's 32 frames were played before the pauses, so exactly 24 remain if neither
    // pause lost or added time.
    Frames(24);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, StateFollowsTheObjectAndTheSettings) {
    AudioSource* s = Source(1.0);
    // Values out of range are clamped rather than refused: volume to 1 at most, blend and pitch to
    // 0 at least.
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
    // Cleared first, so the warning found below can only come from this Play.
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
    // One sample too many for whole stereo frames: 88201 / 2 gives 44100, and the odd one does not
    // count towards the length.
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

TEST(AudioClipTest, AClipMadeOnFirstUseIsTimedBeforeAndMadeOnce) {
    int renders = 0;
    // The frame count and rate are given up front, so the length is known (8000 / 8000 = 1 s)
    // before the function has run.
    auto clip = std::make_shared<AudioClip>("tune", 8000, 1, 8000, [&renders] {
        ++renders;
        return std::vector<float>(8000, 0.25f);
    });
    EXPECT_FALSE(clip->IsReady());
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0);

    // A whole headless play of it makes nothing.
    Engine eng;
    eng.AddSystem(std::make_shared<AudioSystem>());
    auto* source = eng.GetScene().CreateObject("speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    for (int i = 0; i < 63; ++i) eng.Tick(DT);
    EXPECT_TRUE(source->IsPlaying());
    eng.Tick(DT);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(renders, 0);

    EXPECT_EQ(clip->Samples().size(), 8000u);
    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(clip->SampleAt(7999), 0.25f);
    EXPECT_EQ(renders, 1);
}

TEST(AudioClipTest, TheRendererMakesEveryClipOnItsOwnThread) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (int i = 0; i < 3; ++i)
        clips.push_back(std::make_shared<AudioClip>("c" + std::to_string(i), 100, 2, 1000, [i] {
            return std::vector<float>(200, static_cast<float>(i) / 4);
        }));
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id madeOn;
    clips.push_back(std::make_shared<AudioClip>("where", 1, 1, 1000, [&madeOn] {
        madeOn = std::this_thread::get_id();
        return std::vector<float>(1, 0.0f);
    }));
    // Finish waits until the renderer is done, so the clips and `madeOn` can be read afterwards
    // from this thread.
    ClipRenderer(clips).Finish();
    for (const auto& clip : clips) EXPECT_TRUE(clip->IsReady()) << clip->Name();
    EXPECT_EQ(clips[2]->SampleAt(199), 0.5f);
    EXPECT_NE(madeOn, main);
}

// The end of a run stops the renderer in the middle of a long clip: the
// synthesiser gives the clip up where it is, rather than finishing it
// first, and the next use makes it.
TEST(AudioClipTest, AStoppedRendererGivesUpTheClipItIsMaking) {
    synth::Tone tone;
    tone.duration = 9.9f;
    tone.voices = 8;
    tone.detune = 10;
    std::atomic<bool> begun{false};
    // Starts at 1 so that the 0 expected below shows the synthesiser returned nothing, not that it
    // was never called.
    size_t made = 1;
    const auto clip = std::make_shared<AudioClip>("long", 10, 1, 1000, [&] {
        begun = true;
        while (!RenderStop::Requested()) std::this_thread::yield();  // the run ends as the clip is begun
        made = synth::RenderTone(tone, 44100).size();
        return std::vector<float>(10, 0.25f);
    });
    const auto next = std::make_shared<AudioClip>("next", 10, 1, 1000, [] { return std::vector<float>(10, 0.5f); });
    {
        // The renderer is destroyed at the end of this block, once the first clip is begun, and
        // that raises the stop the clip's function is waiting for. The function still returns ten
        // samples, but the clip must not count them as made, and the second clip must not be
        // started.
        ClipRenderer renderer({clip, next});
        while (!begun) std::this_thread::yield();
    }
    EXPECT_EQ(made, 0u) << "the tone was made to its end";
    EXPECT_FALSE(clip->IsReady());
    EXPECT_FALSE(next->IsReady());
    EXPECT_EQ(next->SampleAt(9), 0.5f) << "made on first use";
}

}  // namespace
