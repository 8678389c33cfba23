/*
 * Drives the game's sound and vibration calls on a real engine and scene, with silent clips in
 * place of the sounds, and checks what was asked to play. Time moves only when a test ticks the
 * engine, so the gaps between coins and between vibrations are exact. Taking the list of played
 * audio also empties it, so each check sees the sounds since the take before it. Vibrations pile
 * up on the headless platform until a test clears them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/startup/ProjectInitSettings.h"
#include "game/GameEvents.h"
#include "game/GameSettingsPrefs.h"
#include "tests/game/ScopedGameGlobals.h"
#include "tests/ui/SilentGameAudio.h"
#include "ui/GameAudioController.h"

using Zandrel::AudioController;

namespace {

class GameAudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.AddSystem(std::make_shared<engine::AudioSystem>());

        // The order matters here: the module gets its settings and joins the start-up list before
        // BindSettings is handed that list, and the audio service stands in the scene before the
        // GameAudioController is added and its first frame runs.
        Zandrel::ProjectInitSettings startup;
        auto module = std::make_shared<Zandrel::AudioControllerInitModule>();
        module->audioSettings = SilentGameAudio();
        module->playRandomMusik = false;
        startup.initModules.push_back(module);
        GameAudioController::BindSettings(startup);
        module->CreateComponent(*engine_.GetScene().CreateObject("Initialiser"));

        engine_.GetScene().CreateObject("Game Controller")->AddComponent<GameEvents>();
        audio_ = engine_.GetScene().CreateObject("Audio");
        audio_->AddComponent<GameAudioController>();
        Frame(1.0f);  // scene start, and far from any earlier coin
        // Drops whatever the start of the scene played, so a test's first take holds its own
        // sounds alone.
        AudioController::TakePlayedAudio();
    }
    void Frame(float seconds) { engine_.Tick(seconds); }

    // Coins picked up after each gap: the pitch heard, or none when silent.
    std::vector<std::optional<float>> Coins(std::initializer_list<float> gaps) {
        // The tick comes before the coin, so a gap is the time since the coin before it, and the
        // first gap counts from whatever the test did last. Taking the list after each coin is
        // what tells a silent coin (empty list, nullopt) from a heard one.
        std::vector<std::optional<float>> heard;
        for (float gap : gaps) {
            Frame(gap);
            GameAudioController::PlayPickingCoinAudio();
            auto played = AudioController::TakePlayedAudio();
            heard.push_back(played.empty() ? std::nullopt : std::optional<float>(played.back().pitch));
        }
        return heard;
    }

    ScopedGameGlobals globals;
    // A reference into globals, which is why globals is declared first: members are built in
    // declaration order. The engine comes after both, so it is destroyed before the globals it
    // runs on.
    const std::shared_ptr<engine::HeadlessPlatform>& platform_ = globals.platform;
    engine::Engine engine_;
    engine::SceneObject* audio_ = nullptr;
};

TEST_F(GameAudioControllerTest, CoinPitchClimbsInQuickRunsAndResetsAfterAPause) {
    using Heard = std::vector<std::optional<float>>;
    struct Case {
        const char* name;
        std::initializer_list<float> gaps;
        Heard heard;
    };
    // The cases share one scene and run in order, so each opens with a 0.5 s gap, long enough to
    // bring the pitch back to 1.0 whatever the case before it left. In the second case the coins
    // fall at 0.5, 0.52 and 0.6 s: the middle one is silent, and the last is 0.1 s after the
    // first, hence 1.05.
    const Case cases[] = {
        {"0.1 s apart", {0.5f, 0.1f, 0.1f}, {1.0f, 1.05f, 1.10f}},
        // The silent coin moves neither the time nor the pitch: the next one
        // is 0.1 s after the last heard coin and only raises by one step.
        {"0.02 s apart", {0.5f, 0.02f, 0.08f}, {1.0f, std::nullopt, 1.05f}},
        {"0.15 s raises", {0.5f, 0.15f}, {1.0f, 1.05f}},
        {"0.16 s resets", {0.5f, 0.1f, 0.16f}, {1.0f, 1.05f, 1.0f}},
        {"0.05 s is heard", {0.5f, 0.05f}, {1.0f, 1.05f}},
    };
    for (const Case& c : cases) {
        const Heard heard = Coins(c.gaps);
        ASSERT_EQ(heard.size(), c.heard.size()) << c.name;
        for (size_t i = 0; i < heard.size(); ++i) {
            // An assertion rather than an expectation, because the next step dereferences both
            // optionals. The tolerance there is far below the 0.05 pitch step, so one step too
            // many or too few still fails.
            ASSERT_EQ(heard[i].has_value(), c.heard[i].has_value()) << c.name << " coin " << i;
            if (heard[i]) {
                EXPECT_NEAR(*heard[i], *c.heard[i], 1e-4f) << c.name << " coin " << i;
            }
        }
    }
}

TEST_F(GameAudioControllerTest, GameSoundsPlayTheirClipsAtTheSoundVolume) {
    GameAudioController::PlaySwipeAudio();
    GameAudioController::PlayPickingKeyAudio();
    GameAudioController::PlayWinAudio();
    GameAudioController::PlayButtonAudio();
    const auto played = AudioController::TakePlayedAudio();
    // Collected in playing order, so the comparison checks the sequence as well as the names,
    // which are those given in SilentGameAudio.
    std::vector<std::string> clips;
    for (const auto& p : played) {
        clips.push_back(p.clip);
        EXPECT_FLOAT_EQ(p.volume, 1);
        EXPECT_FLOAT_EQ(p.pitch, 1);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"swipe", "key", "win", "button"}));
}

TEST_F(GameAudioControllerTest, TheGamesCuesPlayTheirSoundsWhileTheSceneHasTheGameSounds) {
    // Five cues but four clips: a touched coin gives a vibration and no sound, while a collected
    // coin gives the "coin" clip.
    const auto raiseAll = [] {
        GameEvents::Raise(&GameEvents::onSwipe);
        GameEvents::Raise(&GameEvents::onKeyCollected);
        GameEvents::Raise(&GameEvents::onWin);
        GameEvents::Raise(&GameEvents::onCoinCollected);
        GameEvents::Raise(&GameEvents::onCoinTouched);
    };
    const auto clips = [] {
        std::vector<std::string> names;
        for (const auto& p : AudioController::TakePlayedAudio()) names.push_back(p.clip);
        return names;
    };
    Frame(0.5f);  // a coin heard on its own
    raiseAll();
    EXPECT_EQ(clips(), (std::vector<std::string>{"swipe", "key", "win", "coin"}));
    EXPECT_EQ(platform_->Vibrations(), std::vector<int64_t>{25});  // a coin touched

    // Gone with its object, the game sounds hear nothing more.
    engine_.GetScene().DestroyImmediate(audio_);
    // Puts the second round well clear of the coin spacing and the vibration cooldown. Without it,
    // a listener that was still alive could stay quiet for those reasons and the test would pass
    // wrongly. The vibration count stays at 1 because the first round's record is never cleared.
    Frame(1.0f);
    raiseAll();
    EXPECT_TRUE(clips().empty());
    EXPECT_EQ(platform_->Vibrations().size(), 1u);
}

TEST_F(GameAudioControllerTest, VolumeZeroSilencesEverySoundAndTheMusic) {
    EXPECT_EQ(AudioController::PlayingMusic(), std::vector<std::string>{"tune"});  // started with the scene
    Coins({0.5f, 0.1f});  // pitch now 1.05
    // Kept to compare exactly later: a muted coin must leave both values untouched, so no
    // tolerance is needed.
    const float pitch = GameAudioController::instance->coinPitch;
    const float time = GameAudioController::instance->lastCoinPickupTime;

    GameAudioController::SetSoundVolume(0);
    EXPECT_EQ(Zandrel::GameSettingsPrefs::Get<float>("volume"), 0.0f);
    EXPECT_FLOAT_EQ(GameAudioController::SoundVolume(), 0);
    for (auto* source : engine_.GetScene().FindObjectsOfType<engine::AudioSource>())
        if (source->Clip()) {  // every source that has played
            EXPECT_FLOAT_EQ(source->Volume(), 0);
        }

    // At 0.1 s after the last coin, a heard coin would raise the pitch from 1.05 to 1.10. The
    // unchanged pitch and time below therefore show that the mute, not the timing, held them.
    Frame(0.1f);
    GameAudioController::PlayPickingCoinAudio();
    GameAudioController::PlaySwipeAudio();
    GameAudioController::PlayPickingKeyAudio();
    GameAudioController::PlayWinAudio();
    GameAudioController::PlayButtonAudio();
    EXPECT_TRUE(AudioController::TakePlayedAudio().empty());
    EXPECT_EQ(GameAudioController::instance->coinPitch, pitch);
    EXPECT_EQ(GameAudioController::instance->lastCoinPickupTime, time);

    GameAudioController::SetSoundVolume(1);
    for (auto* source : engine_.GetScene().FindObjectsOfType<engine::AudioSource>())
        if (source->Loop()) {
            EXPECT_FLOAT_EQ(source->Volume(), 1);  // the music is back
        }
}

TEST_F(GameAudioControllerTest, VibrationHasACooldownAndFollowsItsSetting) {
    struct Case {
        float gap;
        size_t vibrations;
    };
    for (Case c : {Case{0.03f, 1}, Case{0.05f, 2}, Case{0.2f, 2}}) {
        // Ends the cooldown left by the previous case, and clearing the records makes the count
        // and the front entry belong to this case. With a gap of 0.03 s the second call is
        // swallowed, leaving 1; from 0.05 s on both get through.
        Frame(1.0f);
        platform_->ClearRecords();
        GameAudioController::Vibrate();
        Frame(c.gap);
        GameAudioController::Vibrate();
        EXPECT_EQ(platform_->Vibrations().size(), c.vibrations) << c.gap << " s apart";
        EXPECT_EQ(platform_->Vibrations().front(), 25);  // the short vibration
    }

    // Again past the cooldown, so the switched-off setting is the one reason left for silence.
    Frame(1.0f);
    platform_->ClearRecords();
    GameAudioController::SetVibrationEnabled(false);
    EXPECT_FALSE(Zandrel::GameSettingsPrefs::Get<bool>("vibration"));
    GameAudioController::Vibrate();
    EXPECT_TRUE(platform_->Vibrations().empty());
}

TEST_F(GameAudioControllerTest, SceneStartResetsTheCoinPitchAndStartsOneTrack) {
    // A value that scene start must overwrite. The second controller is added while the first
    // still lives, so the tune from SetUp plays on and the count below is 2.
    GameAudioController::instance->coinPitch = 1.5f;
    engine_.GetScene().CreateObject("Audio 2")->AddComponent<GameAudioController>();
    Frame(0.25f);
    EXPECT_EQ(GameAudioController::instance->coinPitch, 1.0f);
    EXPECT_FLOAT_EQ(GameAudioController::instance->lastCoinPickupTime, 0.25f);  // the starting frame's length
    EXPECT_EQ(AudioController::PlayingMusic().size(), 2u);  // one more track for the new scene start
}

}  // namespace
