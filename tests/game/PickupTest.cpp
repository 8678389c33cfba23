/*
 * Runs the real game scene to check two timed hand-backs: a collected coin returning to its pool,
 * and an object that switches itself off after a delay. The waits fall just short of and just past
 * the half second, so both early and late endings fail.
 */
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/Coin.h"
#include "game/DelayedObjectDisabler.h"
#include "tests/game/BoardScene.h"

namespace {

class PickupTest : public BoardScene {};

TEST_F(PickupTest, ACollectedCoinHidesAtOnceAndGoesBackToItsPoolHalfASecondLater) {
    Start({"S..."}, 0);
    Coin* coin = LevelController::coins.front();
    coin->Collect();
    EXPECT_TRUE(coin->Collecting());
    EXPECT_FALSE(coin->meshRenderer->Enabled());
    EXPECT_TRUE(coin->pickUpParticle->IsPlaying());
    // 0.45 s is still inside the half second; the further 0.1 s makes 0.55 s and passes it.
    Wait(0.45);
    EXPECT_TRUE(coin->object().ActiveSelf());
    Wait(0.1);
    EXPECT_FALSE(coin->object().ActiveSelf());
    EXPECT_TRUE(coin->meshRenderer->Enabled());  // visible when handed out next time
    // Placed again, it can be collected again.
    coin->object().SetActive(true);
    coin->Init({2, 0});
    EXPECT_FALSE(coin->Collecting());
    // Positions are cell centres: cell (2, 0) gives x 2.5 and z 0.5.
    EXPECT_EQ(coin->transform().Position(), (engine::Vec3{2.5f, 0.5f, 0.5f}));
    coin->Collect();
    EXPECT_TRUE(coin->Collecting());
}

TEST_F(PickupTest, ADelayedDisablerStartsAFreshWaitOnEveryActivation) {
    Start({"S..."});
    engine::SceneObject* o = Scene().CreateObject("Flash");
    o->AddComponent<DelayedObjectDisabler>()->delay = 0.5f;
    Wait(0.3);
    o->SetActive(false);
    o->SetActive(true);
    Wait(0.3);
    EXPECT_TRUE(o->ActiveSelf());  // 0.6 s since it was made, 0.3 s since it came back
    Wait(0.25);
    EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
