/*
 * Starts a full game session and checks that its services exist exactly once, on one object that
 * lives through scene changes. The test first brings the session up, then reloads the game scene,
 * then loads the start-up scene a second time, and counts the services after each step. The counts
 * read process-wide state such as the tween instance and the captured log, so the order of the
 * steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/audio/AudioController.h"
#include "framework/startup/Initialiser.h"
#include "framework/startup/ProjectInitSettings.h"
#include "framework/tween/Tween.h"
#include "game/GameController.h"
#include "tests/game/ScopedGameGlobals.h"

namespace {

class StartupTest : public ::testing::Test {
protected:
    // Destroyed objects can still be in the scene's list, so they are left out of the count.
    size_t Named(const std::string& name) {
        size_t n = 0;
        for (const auto& o : session->Scene().Objects()) n += !o->IsDestroyed() && o->Name() == name;
        return n;
    }
    // One of each service, on the one start-up object.
    void ExpectOneOfEachService() {
        EXPECT_EQ(session->Scene().FindObjectsOfType<Zandrel::Tween>(true).size(), 1u);
        EXPECT_EQ(Zandrel::Tween::instance->object().Name(), "Initialiser");
        EXPECT_EQ(Zandrel::AudioController::SourcesCount(), 4u);
        EXPECT_TRUE(Zandrel::AdsManager::IsStarted());
        EXPECT_EQ(Named("Initialiser"), 1u);
        EXPECT_EQ(Named("Ads Dummy Canvas"), 1u);
        EXPECT_EQ(Named("Consent Window"), 1u);
        EXPECT_EQ(Named("HudCanvas"), 1u);
        EXPECT_FALSE(engine::Log::CapturedContains("Module already exists!"));
    }

    // Members are destroyed in reverse order: the session goes first, while the start-up settings
    // and the globals still exist.
    ScopedGameGlobals globals{3};
    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    std::unique_ptr<app::GameSession> session;
};

TEST_F(StartupTest, TheServicesOutliveReloadsOfTheGameSceneAndASecondStartUpRemovesItself) {
    auto sounds = std::make_shared<Zandrel::AudioSettings>();
    sounds->sounds.buttonSound = engine::AudioClip::Silent("button", 0.05);
    app::Options options;
    startup = app::LoadStartupContent(options, sounds);
    app::SessionConfig config;
    config.startup = startup;
    session = std::make_unique<app::GameSession>(config);
    ASSERT_TRUE(startup->IsInititalized());
    // Remembered so that the check after the reload can tell the same object from a new one of the
    // same name.
    engine::SceneObject* services = Zandrel::Initialiser::InitialiserGameObject();
    session->Wait(1.5);  // the first adverts are up
    ASSERT_TRUE(Zandrel::AdsManager::StartupModule()->isFirstAdLoaded);
    ExpectOneOfEachService();

    // A marker: the count falling back to 0 proves that the scene really was reloaded, without
    // which the checks after it would show nothing.
    GameController::SetCoinsCollected(4);
    session->Scene().RequestReload();
    session->Frames(2);
    EXPECT_EQ(GameController::CoinsCollected(), 0);  // a fresh game scene
    ExpectOneOfEachService();
    EXPECT_EQ(Zandrel::Initialiser::InitialiserGameObject(), services);

    // The first scene met again: its initialiser finds the work done and goes.
    session->Scene().Load(app::StartupScene(startup));
    // Gives the second initialiser a frame to remove itself before the objects are counted.
    session->Frames(1);
    EXPECT_TRUE(engine::Log::CapturedContains("[Initialiser]: Game is already initialized!"));
    EXPECT_EQ(Named("Initialiser"), 1u);
    EXPECT_EQ(Zandrel::Tween::instance->object().Name(), "Initialiser");
    EXPECT_EQ(Zandrel::AudioController::SourcesCount(), 4u);
}

}  // namespace
