/*
 * Checks the audio service through its static calls, on an engine and scene built for each test
 * and with silent clips. The fixture puts the controller on a start-up object by way of the init
 * module. The tests then play clips, advance time with Frame, and look at the audio sources under
 * that object, at the record handed out by TakePlayedAudio and at the captured log. The settings
 * and the stored volume are shared with the controller by pointer, so a test can change them while
 * it runs. The vibration test at the end needs only a platform.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "framework/audio/AudioContent.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/audio/Vibration.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Log;
using Zandrel::AudioController;
using Zandrel::AudioSettings;

namespace {

class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Capturing works without a sink, and the tests read the captured lines. They are cleared
        // here because the log is static and would carry lines over from an earlier test.
        Log::SetSink(nullptr);
        Log::ClearCaptured();
        engine_.AddSystem(std::make_shared<engine::AudioSystem>());
        target_ = engine_.GetScene().CreateObject("Initialiser");
        settings_->musicAudioClips = {AudioClip::Silent("tune", 2.0)};
        settings_->vibrations = {20, 80};
    }
    void TearDown() override { Log::ResetSink(); }
    // The service on the start-up object, its volume the setting `stored` when given.
    void Start(std::shared_ptr<const AudioSettings> settings, float* stored = nullptr) {
        Zandrel::AudioControllerInitModule module;
        module.audioSettings = std::move(settings);
        // The module would start a track by default. That track would hold a source and add an
        // entry to the played record, and the tests count both.
        module.playRandomMusik = false;
        // The binding keeps the raw pointer and this, so the caller's float must outlive each read
        // or write of the volume. The setter also records the value, which shows a test what was
        // written and how many times.
        if (stored) module.volume.Bind([stored] { return *stored; }, [this, stored](float v) {
            *stored = v;
            volumeWrites.push_back(v);
        });
        module.CreateComponent(*target_);
    }
    std::vector<AudioSource*> Sources() const { return target_->GetComponentsInChildren<AudioSource>(); }
    void Frame(float seconds = 1.0f / 60) { engine_.Tick(seconds); }

    engine::Engine engine_;
    engine::SceneObject* target_ = nullptr;
    // The length matters: Frame(0.6f) outlasts this clip of 0.5 s, while the music track set in
    // SetUp runs for 2 s.
    std::shared_ptr<AudioClip> beep_ = AudioClip::Silent("beep", 0.5);
    std::shared_ptr<AudioSettings> settings_ = std::make_shared<AudioSettings>();
    std::vector<float> volumeWrites;
};

TEST_F(AudioControllerTest, StartsWithFourQuietDefaultSourcesAndRefusesASecondInstance) {
    float stored = 0.5f;
    Start(settings_, &stored);
    AudioController* first = AudioController::instance;
    ASSERT_TRUE(first);
    ASSERT_EQ(Sources().size(), 4u);
    EXPECT_EQ(first->lastSourceID, 4);
    for (AudioSource* s : Sources()) {
        EXPECT_FALSE(s->Loop());
        EXPECT_FALSE(s->PlayOnAwake());
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_FLOAT_EQ(s->Volume(), 0.5f);  // the stored volume
        EXPECT_FLOAT_EQ(s->Pitch(), 1);
        EXPECT_FLOAT_EQ(s->SpatialBlend(), 0);
    }

    // The second start goes to the same object. It must leave the first controller in place and
    // add no sources, so the count stays 4 and does not become 8.
    Start(settings_);
    EXPECT_TRUE(Log::CapturedContains("[Audio Controller]: Module already exists!"));
    EXPECT_EQ(AudioController::instance, first);
    EXPECT_EQ(Sources().size(), 4u);
}

TEST_F(AudioControllerTest, FiveEffectsInOneFrameGrowThePoolToFiveAndFreeSourcesAreReused) {
    Start(settings_);
    // Four beeps take the four starting sources; the fifth finds them all busy and adds one, which
    // moves lastSourceID from 4 to 5.
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(beep_);
    EXPECT_EQ(Sources().size(), 5u);
    EXPECT_EQ(AudioController::instance->lastSourceID, 5);
    for (AudioSource* s : Sources()) EXPECT_TRUE(s->IsPlaying());

    Frame(0.6f);  // every beep has ended
    Frame(0.6f);
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(beep_);
    EXPECT_EQ(Sources().size(), 5u);  // never shrinks, grows only when all are busy
    AudioController::PlaySound(beep_);
    EXPECT_EQ(Sources().size(), 6u);
}

// An effect leans where it is asked to; the next one on the same source starts in the middle again.
TEST_F(AudioControllerTest, AnEffectPlaysAtItsPanAndTheSourceForgetsItAfterwards) {
    Start(settings_);
    AudioController::PlaySound(beep_, 1, 1, -0.3f);
    // The pointer is kept so that the last check looks at the very source that played with the
    // pan, after a plain beep has used it again.
    AudioSource* source = Sources().front();
    EXPECT_FLOAT_EQ(source->PanStereo(), -0.3f);
    Frame(0.6f);
    Frame(0.6f);
    AudioController::PlaySound(beep_);
    EXPECT_FLOAT_EQ(source->PanStereo(), 0);
}

TEST_F(AudioControllerTest, MusicLoopsAndItsSourceIsNeverTakenForEffects) {
    Start(settings_);
    AudioController::PlayRandomMusic();
    ASSERT_EQ(AudioController::PlayingMusic(), std::vector<std::string>{"tune"});
    AudioSource* music = Sources().front();
    EXPECT_TRUE(music->Loop());
    for (int i = 0; i < 4; ++i) Frame(1.0f);  // twice the track's length
    EXPECT_TRUE(music->IsPlaying());

    // The music holds one of the four sources, so three beeps fill the rest and the fourth adds a
    // fifth source. If the music's source counted as free, the pool would stay at 4 and its clip
    // would turn into the beep.
    for (int i = 0; i < 4; ++i) AudioController::PlaySound(beep_);
    EXPECT_EQ(Sources().size(), 5u);
    EXPECT_EQ(music->Clip()->Name(), "tune");

    // The list holds a single track, so "tune" now plays on two sources at once and is counted
    // twice.
    AudioController::PlayRandomMusic();  // does not stop the first track
    EXPECT_EQ(AudioController::PlayingMusic().size(), 2u);

    // The controller shares this settings object, so it sees the emptied list at once. The played
    // record is drained before the last call; otherwise the earlier tracks and beeps would hide
    // whether that call played anything.
    settings_->musicAudioClips.clear();
    AudioController::TakePlayedAudio();
    AudioController::PlayRandomMusic();
    EXPECT_TRUE(AudioController::TakePlayedAudio().empty());
}

TEST_F(AudioControllerTest, VolumeScalesNewSoundsAndReachesPlayingMusicAndEffectsAtOnce) {
    float stored = 0;  // as the game's settings store would hold it
    Start(settings_, &stored);
    AudioController::PlayRandomMusic();
    AudioController::PlaySound(beep_, 1, 1);
    // The indexes below rely on free sources being taken in order: the music, started first, has 0
    // and the beep has 1.
    const std::vector<AudioSource*> sources = Sources();
    AudioSource* music = sources[0];
    AudioSource* effect = sources[1];
    EXPECT_FLOAT_EQ(music->Volume(), 0);
    EXPECT_FLOAT_EQ(effect->Volume(), 0);

    // Going up from 0 rules out rescaling what a source has now, since 0 times any factor is still
    // 0. The write must reach the bound setting exactly once as well as the two playing sources.
    AudioController::SetVolume(1);
    EXPECT_EQ(volumeWrites, std::vector<float>{1});
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 1);
    EXPECT_FLOAT_EQ(music->Volume(), 1);
    EXPECT_FLOAT_EQ(effect->Volume(), 1);

    AudioController::PlaySound(beep_, 0.5f, 1.25f);
    // Nothing has taken the record before, so it holds the tune, the first beep and this one at
    // index 2. Its volume is 0.5 times the setting of 1, which is 0.5.
    const auto played = AudioController::TakePlayedAudio();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[2].clip, "beep");
    EXPECT_FLOAT_EQ(played[2].volume, 0.5f);
    EXPECT_FLOAT_EQ(played[2].pitch, 1.25f);

    // Volume 0 mutes the track but must not stop it, so a later raise finds it still playing.
    AudioController::SetVolume(0);
    EXPECT_FLOAT_EQ(music->Volume(), 0);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioControllerTest, SwitchesSilenceOnlyTheirOwnKind) {
    Start(settings_);
    AudioController::PlayRandomMusic();
    settings_->isAudioEnabled = false;
    AudioController::PlaySound(beep_);
    EXPECT_FALSE(AudioController::IsAudioModuleEnabled());
    AudioController::PlayRandomMusic();
    EXPECT_EQ(AudioController::PlayingMusic().size(), 2u);  // music is not an effect

    settings_->isAudioEnabled = true;
    settings_->isMusicEnabled = false;
    AudioController::PlayRandomMusic();
    AudioController::PlaySound(beep_);
    EXPECT_EQ(AudioController::PlayingMusic().size(), 2u);  // playing tracks go on
    // Two tracks and one beep are on record. The beep asked for while effects were off and the
    // track asked for while music was off left no entry.
    const auto played = AudioController::TakePlayedAudio();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[2].clip, "beep");

    settings_->isVibrationEnabled = false;
    EXPECT_FALSE(AudioController::IsVibrationModuleEnabled());
    EXPECT_TRUE(AudioController::IsAudioModuleEnabled());
    // A sound refused by a switch is a normal case, not an error, so none of the calls above may
    // log.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AudioControllerTest, MissingClipIsLoggedAndPlaysNothing) {
    Start(settings_);
    AudioController::PlaySound(nullptr);
    AudioController::PlayMusic(nullptr);
    ASSERT_EQ(Log::Captured().size(), 2u);
    for (const auto& line : Log::Captured()) {
        EXPECT_EQ(line.text, "[AudioController]: Audio clip is null");
        EXPECT_EQ(line.level, engine::LogLevel::Error);
    }
    EXPECT_TRUE(AudioController::TakePlayedAudio().empty());
    for (AudioSource* s : Sources()) EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioControllerTest, MissingSettingsStopInitAndEveryOperationStaysQuiet) {
    // Before any instance exists, and with an instance that has no settings.
    for (bool started : {false, true}) {
        if (started) Start(nullptr);
        AudioController::PlaySound(beep_);
        AudioController::PlayRandomMusic();
        AudioController::PlayMusic(beep_);
        EXPECT_FALSE(AudioController::IsAudioModuleEnabled());
        EXPECT_FALSE(AudioController::IsVibrationModuleEnabled());
        EXPECT_TRUE(Sources().empty());
        EXPECT_TRUE(AudioController::TakePlayedAudio().empty());
    }
    // The instance is registered even though its set-up stopped before it made any sources.
    EXPECT_TRUE(AudioController::instance);
    EXPECT_TRUE(Log::CapturedContains(
        "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller "
        "script."));
    // The log is not cleared between the two passes, so the count covers both. Each matching line
    // adds 1, as the comparison is made before the addition.
    int missing = 0;
    for (const auto& line : Log::Captured()) missing += line.text == "[Audio Controller]: Audio settings are missing";
    EXPECT_EQ(missing, 4);
}

TEST_F(AudioControllerTest, StartUpModulePlaysARandomTrackOnlyWhenAsked) {
    Zandrel::AudioControllerInitModule module;
    EXPECT_EQ(module.moduleName, "Audio Controller");
    EXPECT_TRUE(module.playRandomMusik);
    module.audioSettings = settings_;
    module.CreateComponent(*target_);
    EXPECT_EQ(AudioController::PlayingMusic(), std::vector<std::string>{"tune"});
    // The first controller has to go before the module can make another; otherwise the second
    // would be refused and the first track would still be listed. From here on target_ is no
    // longer used.
    engine_.GetScene().DestroyImmediate(target_);  // the run ends

    module.playRandomMusik = false;
    module.CreateComponent(*engine_.GetScene().CreateObject("Initialiser 2"));
    EXPECT_TRUE(AudioController::PlayingMusic().empty());
}

TEST_F(AudioControllerTest, ShippedContentGivesEveryGameSoundAClip) {
    const Zandrel::AudioContent content = Zandrel::LoadAudioContent(ROLLER_SOURCE_DIR "/content/audio.json");
    ASSERT_TRUE(content.audioSettings);
    const Zandrel::Sounds& s = content.audioSettings->sounds;
    for (const auto* clip : {&s.buttonSound, &s.swipeAudioClip, &s.coinAudioClip, &s.keyAudioClip, &s.winAudioClip}) {
        ASSERT_TRUE(*clip);
        // The registry must hand back the same clip object under that name, not an equal copy.
        EXPECT_EQ(engine::AudioClips::Find((*clip)->Name()), *clip);
        EXPECT_GT((*clip)->Length(), 0.02);
        EXPECT_LT((*clip)->Length(), 1.5);  // effects stay short
    }
    ASSERT_FALSE(content.audioSettings->musicAudioClips.empty());
    EXPECT_GT(content.audioSettings->musicAudioClips[0]->Length(), 5.0);
    EXPECT_FALSE(content.playRandomMusik);
    EXPECT_TRUE(Zandrel::LoadAudioContent("/nonexistent/audio.json").audioSettings == nullptr);
    // The registry is static, so the clips loaded here would otherwise stay in it for later tests.
    engine::AudioClips::Clear();
}

TEST(VibrationTest, VibratesOnlyOnAPhone) {
    auto platform = std::make_shared<engine::HeadlessPlatform>();
    engine::Platform::SetCurrent(platform);
    // The platform is not mobile yet, so this call must leave no trace; only the 40 asked for
    // afterwards is recorded.
    Zandrel::Vibration::Vibrate(30);
    platform->SetIsMobile(true);
    Zandrel::Vibration::Vibrate(40);
    EXPECT_EQ(platform->Vibrations(), std::vector<int64_t>{40});
    // The current platform is global and is taken away again, so that later tests do not run on
    // this one.
    engine::Platform::SetCurrent(nullptr);
}

}  // namespace
