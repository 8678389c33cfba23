#pragma once
// The game scene over small fixture levels, with a tween runner, the audio
// service, a portrait screen, settings in memory (ScopedGameGlobals) and an
// advert module that the test steers.
// Widgets are pressed where a finger would press them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/tween/Tween.h"
#include "tests/game/ScopedGameGlobals.h"
#include "tests/game/level/LevelTestUtil.h"
#include "ui/GameAudioController.h"
#include "ui/GameUIController.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/UIController.h"

namespace uitest {

// Counts what is shown; a rewarded video pays `pays` at once, or waits for
// Finish() when `answerLater` is set.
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
    bool IsRewardedVideoLoaded() override { return true; }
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

    void SetUp() override {
        // Every advert kind through the stand-in, and no waiting for the first interstitial.
        Zandrel::AdsManager::Shutdown();
        Zandrel::AdsManager::SetHandler(Zandrel::AdvertisingModules::Dummy, ads);
        auto adsModule = std::make_shared<Zandrel::AdsManagerInitModule>();
        auto adsSettings = std::make_shared<Zandrel::AdsData>();
        adsSettings->adsFrequency.insterstitialFirstDelay = -1;
        adsModule->settings = adsSettings;
        adsModule->loadAdOnStart = false;
        Zandrel::AdsManager::Init(adsModule, nullptr);
        GameAudioController::BindSettings();
        platform->SetScreenSize(1080, 1920);
    }
    void TearDown() override {
        engine_.reset();
        Zandrel::AdsManager::Shutdown();
    }

    // The first frame starts the scene and sets up the first level.
    void StartGame(int levels = 3) {
        auto database = std::make_shared<RollerLevelDatabase>();
        for (int i = 0; i < levels; ++i) database->levels.push_back(LevelFromRows({"#####", "#S..#", "#####"}));
        Zandrel::AudioController::Shutdown();
        engine_ = std::make_unique<engine::Engine>();
        engine_->GetScene().Load([database](engine::Scene& scene) {
            // The services, as the start-up scene would have made them.
            engine::ExecutionOrder::Set<Zandrel::Tween>(-1000);
            engine::SceneObject* services = scene.CreateObject("Services");
            services->AddComponent<Zandrel::Tween>();
            auto settings = std::make_shared<Zandrel::AudioSettings>();
            settings->sounds.buttonSound = engine::AudioClip::Silent("button", 0.1);
            settings->vibrations = {kVibrationMs, 4 * kVibrationMs};
            Zandrel::AudioControllerInitModule audio;
            audio.audioSettings = settings;
            audio.playRandomMusik = false;
            audio.CreateComponent(*services);
            app::BuildGameScene(scene, database);
        });
        engine_->Tick(kDt);
    }

    engine::Scene& scene() { return engine_->GetScene(); }
    static GameUIController& hud() { return *UIController::GameUIController(); }
    static LevelCompleteUIController& levelComplete() { return *UIController::LevelCompleteUIController(); }

    void Wait(double seconds) {
        for (long n = std::lround(seconds / kDt); n > 0; --n) engine_->Tick(kDt);
    }

    // Down and up on the on-screen part of the named widget. False when the
    // press landed on something else (or off the screen).
    bool Tap(const std::string& name) {
        engine::SceneObject* target = scene().Find(name, true);
        EXPECT_NE(target, nullptr) << name;
        if (!target) return false;
        const engine::Rect r = engine::RectTransform::Of(*target).ScreenRect();
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        const float x0 = std::max(r.x, 0.0f), x1 = std::min(r.x + r.width, width);
        const float y0 = std::max(r.y, 0.0f), y1 = std::min(r.y + r.height, height);
        if (x1 <= x0 || y1 <= y0) return false;
        const engine::Vec2 at{(x0 + x1) / 2, (y0 + y1) / 2};
        engine::UIInput input(scene());
        input.PointerDown(at);
        bool onTarget = false;
        for (engine::SceneObject* o = input.PressedObject(); o; o = o->Parent()) onTarget |= o == target;
        input.PointerUp(at);
        return onTarget;
    }

    static float X(engine::Button* button) { return engine::RectTransform::Of(button->object()).AnchoredPosition().x; }

    ScopedGameGlobals globals{5};
    const std::shared_ptr<engine::HeadlessPlatform>& platform = globals.platform;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace uitest
