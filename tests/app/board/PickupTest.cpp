#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/Coin.h"
#include "game/DelayedObjectDisabler.h"
#include "game/Key.h"
#include "game/PickupIdle.h"
#include "tests/app/board/BoardScene.h"

namespace {

class PickupTest : public BoardScene {};

TEST_F(PickupTest, ACollectedCoinHidesAtOnceAndGoesBackToItsPoolHalfASecondLater) {
    Start({"S..."}, 0);
    Coin* coin = LevelController::Coins().front();
    coin->Collect();
    EXPECT_TRUE(coin->Collecting());
    EXPECT_FALSE(coin->meshRenderer->Enabled());
    EXPECT_TRUE(coin->pickUpParticle->IsPlaying());
    Wait(0.45);
    EXPECT_TRUE(coin->object().ActiveSelf());
    Wait(0.1);
    EXPECT_FALSE(coin->object().ActiveSelf());
    EXPECT_TRUE(coin->meshRenderer->Enabled());  // visible when handed out next time
    // Placed again, it can be collected again.
    coin->object().SetActive(true);
    coin->Init({2, 0});
    EXPECT_FALSE(coin->Collecting());
    EXPECT_EQ(coin->transform().Position(), (engine::Vec3{2.5f, 0.5f, 0.5f}));
    coin->Collect();
    EXPECT_TRUE(coin->Collecting());
}

// The mesh bobs and turns at the phase of the cell the pickup lies on, as
// drawn after a frame; a pickup placed again, or back from its pool, takes
// the phase of its new cell.
TEST_F(PickupTest, AnIdleCoinMovesAtThePhaseOfItsCellWhereverItIsPlaced) {
    Start({"S...", "...."}, 0);
    auto expectIdleMotion = [this](const Pickup& coin) {
        Scene().PrepareDraw();
        const engine::Transform& mesh = coin.meshRenderer->transform();
        const PickupIdle* idle = coin.meshRenderer->object().GetComponent<PickupIdle>();
        ASSERT_NE(idle, nullptr);
        const engine::Vec3 cell = coin.transform().Position();
        const float phase = (cell.x * 0.37f + cell.z * 0.61f) * engine::Mathf::PI;
        const float t = static_cast<float>(engine::Time::TimeSinceStart());
        const float y = idle->bobHeight * std::sin(2 * engine::Mathf::PI * t / idle->bobSeconds + phase);
        const float yaw = std::fmod(idle->spinDegreesPerSecond * t + phase * 57.29578f, 360.0f);
        EXPECT_NEAR(mesh.LocalPosition().y, y, 1e-4f);
        EXPECT_NEAR(mesh.LocalEulerAngles().y, yaw, 0.05f);
        const engine::Vec3 facing = mesh.LocalRotation() * engine::Vec3::Forward();
        const engine::Vec3 expected = engine::Quat::Euler({0, yaw, 0}) * engine::Vec3::Forward();
        EXPECT_NEAR(facing.x, expected.x, 1e-3f);
        EXPECT_NEAR(facing.z, expected.z, 1e-3f);
    };
    Wait(0.7);
    for (const Coin* coin : LevelController::Coins()) expectIdleMotion(*coin);
    Coin* moved = LevelController::Coins().front();
    moved->Init({3, 1});
    Wait(0.4);
    expectIdleMotion(*moved);
    // Back from its pool, a collected coin moves again, and so do the others.
    Coin* collected = LevelController::Coins()[1];
    collected->Collect();
    Wait(0.6);
    ASSERT_FALSE(collected->object().ActiveSelf());
    Scene().PrepareDraw();
    const engine::Vec3 still = collected->meshRenderer->transform().LocalPosition();
    Wait(0.3);
    Scene().PrepareDraw();
    EXPECT_EQ(collected->meshRenderer->transform().LocalPosition(), still);
    collected->object().SetActive(true);
    collected->Init({1, 1});
    // Every pickup placed anew, each on the cell of the next one.
    Key* key = LevelController::KeyOnLevel();
    ASSERT_NE(key, nullptr);
    std::vector<GridPos> cells{key->Position()};
    for (const Coin* coin : LevelController::Coins()) cells.push_back(coin->Position());
    key->Init(cells[1]);
    for (size_t i = 0; i < LevelController::Coins().size(); ++i)
        LevelController::Coins()[i]->Init(cells[(i + 2) % cells.size()]);
    Wait(0.3);
    expectIdleMotion(*key);
    for (const Coin* coin : LevelController::Coins()) expectIdleMotion(*coin);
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
