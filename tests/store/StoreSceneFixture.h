#pragma once
// The real game scene run headless with its store screen and chest room,
// a fresh data directory, a coin balance to start with, and a stand-in
// advertising module whose rewarded videos end as the test says.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/TapTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/audio/AudioController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "store/StoreController.h"
#include "store/StoreSaveData.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/game/LevelTestUtil.h"
#include "tests/ui/SilentGameAudio.h"
#include "theme/BallData.h"
#include "theme/BallSkin.h"

namespace storetest {

using namespace Zandrel::UI;

// Rewarded videos that end with the answers queued, banners that only count.
class StandInAds : public Zandrel::AdvertisingHandler {
public:
    StandInAds() : AdvertisingHandler(Zandrel::AdvertisingModules::NetworkA) {}
    void Init(std::shared_ptr<const Zandrel::AdsData>) override { isInitialized = true; }
    bool IsGDPRRequired() override { return false; }
    void SetGDPR(bool) override {}
    void ShowBanner() override { ++bannersShown; }
    void HideBanner() override { ++bannersHidden; }
    void DestroyBanner() override {}
    void RequestInterstitial() override {}
    void ShowInterstitial(InterstitialCallback callback) override { callback(false); }
    bool IsInterstitialLoaded() override { return false; }
    void RequestRewardedVideo() override {}
    void ShowRewardedVideo(RewardedVideoCallback callback) override {
        ++videos;
        const bool reward = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        callback(reward);
    }
    bool IsRewardedVideoLoaded() override { return true; }
    std::string GetBannerID() override { return {}; }
    std::string GetInterstitialID() override { return {}; }
    std::string GetRewardedVideoID() override { return {}; }

    std::deque<bool> answers;  // the next videos' outcomes; none left: no reward
    int videos = 0, bannersShown = 0, bannersHidden = 0;
};

class StoreSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        engine::Platform::SetCurrent(platform);
    }
    void TearDown() override {
        session.reset();
        Zandrel::AdsManager::Shutdown();
        engine::Platform::SetCurrent(nullptr);
        engine::Log::ResetSink();
    }

    // The game on a small level with `coins` in the balance and, when given,
    // the save file of an earlier run; the first frame has run.
    void Start(int coins = 0, std::optional<StoreSaveData> saved = std::nullopt,
               std::map<std::string, std::string> settings = {}) {
        if (saved) {
            auto bytes = engine::BinarySerializer::Encode(saved->ToRecord());
            enginetest::TempDir::Write(dir.File(StoreController::SAVE_FILE_NAME), std::string(bytes.begin(), bytes.end()));
        }
        auto levels = std::make_shared<RollerLevelDatabase>();
        levels->levels.push_back(LevelFromRows({"#####", "#S..#", "###.#", "###.#", "#####"}));
        levels->levels.push_back(LevelFromRows({"#####", "#S..#", "#####"}));
        app::SessionConfig config;
        config.seed = 5;
        config.dataDir = dir.Path();
        config.levels = levels;
        config.audio = SilentGameAudio();
        config.storedSettings = std::move(settings);
        config.storedSettings["settings_coins_count"] = std::to_string(coins);
        session = std::make_unique<app::GameSession>(config);
        ASSERT_TRUE(session->Ready());
    }
    // Adverts through the stand-in; banners count as forced adverts are then on.
    void StartAds() {
        Zandrel::AdsManager::SetHandler(Zandrel::AdvertisingModules::NetworkA, ads);
        auto module = std::make_shared<Zandrel::AdsManagerInitModule>();
        auto settings = std::make_shared<Zandrel::AdsData>();
        settings->bannerType = settings->rewardedVideoType = Zandrel::AdvertisingModules::NetworkA;
        module->settings = settings;
        module->loadAdOnStart = false;
        Zandrel::AdsManager::Init(module, session->Scene().CreateObject("Ads Host"));
    }

    // A press where a finger would press the named widget; a frame runs on either side.
    void Tap(const std::string& name) {
        engine::Vec2 at;
        std::string problem;
        ASSERT_TRUE(app::TapPoint(session->Scene(), name, at, problem)) << problem;
        session->Tap(at);
    }
    bool Shown(const std::string& name) const {
        engine::SceneObject* o = session->Scene().Find(name, true);
        return o && o->ActiveInHierarchy();
    }
    // The template the ball's visual was made from: the skin on the board.
    static std::string BallSkinOnBoard() {
        PlayerController* ball = LevelController::Ball();
        return ball && ball->skin ? ball->skin->object().Name() : "";
    }
    static int Coins() { return GameController::CoinsCount(); }
    static int ButtonSounds() {
        int n = 0;
        for (const auto& played : Zandrel::AudioController::TakePlayedAudio()) n += played.clip == "button";
        return n;
    }

    enginetest::TempDir dir;
    std::shared_ptr<engine::HeadlessPlatform> platform = std::make_shared<engine::HeadlessPlatform>();
    std::shared_ptr<StandInAds> ads = std::make_shared<StandInAds>();
    std::unique_ptr<app::GameSession> session;
};

// A record owning `ids` with the two selections.
inline StoreSaveData Owning(std::vector<int32_t> ids, int ball, int environment) {
    StoreSaveData data;
    data.unlockedProductsIds = std::move(ids);
    data.selectedCharacterSkinId = ball;
    data.selectedEnvironmentSkinId = environment;
    return data;
}

}  // namespace storetest
