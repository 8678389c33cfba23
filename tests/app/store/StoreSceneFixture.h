#pragma once
// The real game scene run headless with its store screen and chest room,
// a fresh data directory, a coin balance to start with, and the advertising
// service's placeholder module, whose rewarded video pays when its reward
// button is pressed and not when it is closed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "store/StoreController.h"
#include "store/StoreSaveData.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/game/level/LevelTestUtil.h"
#include "tests/ui/SilentGameAudio.h"
#include "theme/BallData.h"
#include "theme/BallSkin.h"

namespace storetest {

using namespace Zandrel::UI;

class StoreSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        engine::Platform::SetCurrent(platform);
    }
    void TearDown() override {
        session.reset();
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
        settings["settings_coins_count"] = std::to_string(coins);
        Resume(std::move(settings));
    }
    // The game again on the data directory as it is (with `settings` written over it).
    void Resume(std::map<std::string, std::string> settings = {}) {
        session.reset();
        auto levels = std::make_shared<RollerLevelDatabase>();
        levels->levels.push_back(LevelFromRows({"#####", "#S..#", "###.#", "###.#", "#####"}));
        levels->levels.push_back(LevelFromRows({"#####", "#S..#", "#####"}));
        app::SessionConfig config;
        config.seed = 5;
        config.dataDir = dir.Path();
        config.levels = levels;
        config.audio = SilentGameAudio();
        config.storedSettings = std::move(settings);
        session = std::make_unique<app::GameSession>(config);
        ASSERT_TRUE(session->Ready());
        session->Wait(advertsWait);  // the first adverts load, the banner among them
    }
    double advertsWait = 1.5;
    // A rewarded video through the placeholder, watched to its reward or closed before it.
    void WatchAdvert(bool toTheEnd) { Tap(toTheEnd ? "DummyRewardButton" : "DummyRewardCloseButton"); }
    static bool BannerShown() {
        const Zandrel::AdvertisingHandler* ads = Zandrel::AdsManager::ActiveHandler(Zandrel::AdvertisingModules::Dummy);
        return ads && ads->IsBannerShown();
    }

    // A press where a finger would press the named widget; a frame runs on either side.
    void Tap(const std::string& name) { ASSERT_EQ(session->Tap(name).problem, "") << name; }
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
