#pragma once
// The whole game scene over small fixture levels, run by the game's headless
// driver after a start-up of the tween runner, the audio service and the
// advertising service with a module that the test steers; a portrait
// screen, settings in memory (ScopedGameGlobals). Widgets are pressed where
// a finger would press them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/startup/ProjectInitSettings.h"
#include "framework/tween/TweenInitModule.h"
#include "game/GameSettingsPrefs.h"
#include "tests/game/ScopedGameGlobals.h"
#include "tests/game/level/LevelTestUtil.h"
#include "ui/GameAudioController.h"
#include "ui/GameUIController.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/UIController.h"

namespace uitest {

// Counts what is shown; a rewarded video (while `loaded`) pays `pays` at
// once, or waits for Finish() when `answerLater` is set.
class FakeAds : public Zandrel::AdvertisingHandler {
public:
    FakeAds() : AdvertisingHandler(Zandrel::AdvertisingModules::Dummy) {}
    void Init(std::shared_ptr<const Zandrel::AdsData>) override { isInitialized = true; }
    bool IsGDPRRequired() override { return false; }
    void SetGDPR(bool) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void RequestInterstitial() override {}
    void RequestRewardedVideo() override {}
    std::string GetBannerID() override { return {}; }
    std::string GetInterstitialID() override { return {}; }
    std::string GetRewardedVideoID() override { return {}; }
    bool IsInterstitialLoaded() override { return true; }
    void ShowInterstitial(InterstitialCallback callback) override {
        ++interstitials;
        if (callback) callback(true);
    }
    bool IsRewardedVideoLoaded() override { return loaded; }
    void ShowRewardedVideo(RewardedVideoCallback callback) override {
        ++rewarded;
        if (answerLater)
            pending = std::move(callback);
        else
            callback(pays);
    }
    void Finish(bool hasReward) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(hasReward);
    }

    bool loaded = true;  // rewarded videos
    int interstitials = 0;
    int rewarded = 0;
    bool pays = false;
    bool answerLater = false;
    RewardedVideoCallback pending;
};

class GameUIFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr int kVibrationMs = 30;

    void SetUp() override { platform->SetScreenSize(1080, 1920); }
    void TearDown() override { session_.reset(); }

    // A fresh launch over `levels` small levels, with the game's settings as
    // an earlier run left them ({"coins_count", 40}); the first frame has
    // run, so the first level is set up.
    void StartGame(int levels = 3, const std::map<std::string, Zandrel::GameSettingsPrefs::Value>& settings = {}) {
        session_.reset();
        auto database = std::make_shared<RollerLevelDatabase>();
        for (int i = 0; i < levels; ++i) database->levels.push_back(LevelFromRows({"#####", "#S..#", "#####"}));
        app::SessionConfig config;
        config.seed = 5;
        config.levels = database;
        config.startup = Startup(ads);
        for (const auto& [key, value] : settings)
            config.storedSettings[Zandrel::GameSettingsPrefs::PREFS_PREFIX + key] = Zandrel::GameSettingsPrefs::ToText(value);
        session_ = std::make_unique<app::GameSession>(config);
    }

    engine::Scene& scene() { return session_->Scene(); }
    app::GameSession& session() { return *session_; }
    static GameUIController& hud() { return *UIController::GameUIController(); }
    static LevelCompleteUIController& levelComplete() { return *UIController::LevelCompleteUIController(); }

    void Wait(double seconds) { session_->Wait(seconds); }
    // A press where a finger would press the named widget, a frame on either
    // side. False when the press landed on something else (or off the screen).
    bool Tap(const std::string& name) {
        const engine::TapOutcome tapped = session_->Tap(name);
        EXPECT_EQ(tapped.problem, "") << name;
        return tapped.onTarget;
    }

    static float X(engine::Button* button) { return engine::RectTransform::Of(button->object()).AnchoredPosition().x; }

    ScopedGameGlobals globals{5};
    const std::shared_ptr<engine::HeadlessPlatform>& platform = globals.platform;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();

private:
    // The services as the shipped start-up makes them, over a silent button
    // sound, vibrations of kVibrationMs and 4 x kVibrationMs, and every
    // advert kind through `standIn`, with no first loads and no waiting for
    // the first interstitial.
    static std::shared_ptr<Zandrel::ProjectInitSettings> Startup(std::shared_ptr<FakeAds> standIn) {
        auto startup = std::make_shared<Zandrel::ProjectInitSettings>();
        startup->initModules.push_back(std::make_shared<Zandrel::TweenInitModule>());
        auto audio = std::make_shared<Zandrel::AudioControllerInitModule>();
        auto sounds = std::make_shared<Zandrel::AudioSettings>();
        sounds->sounds.buttonSound = engine::AudioClip::Silent("button", 0.1);
        sounds->vibrations = {kVibrationMs, 4 * kVibrationMs};
        audio->audioSettings = sounds;
        audio->playRandomMusik = false;
        startup->initModules.push_back(audio);
        auto adsModule = std::make_shared<Zandrel::AdsManagerInitModule>();
        auto adsSettings = std::make_shared<Zandrel::AdsData>();
        adsSettings->adsFrequency.insterstitialFirstDelay = -1;
        adsModule->settings = adsSettings;
        adsModule->loadAdOnStart = false;
        adsModule->handlers = {std::move(standIn)};
        startup->initModules.push_back(adsModule);
        return startup;
    }

    std::unique_ptr<app::GameSession> session_;
};

}  // namespace uitest
