#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"

using namespace engine;

namespace {

void Frames(Engine& eng, int n) {
    for (int i = 0; i < n; ++i) eng.Tick(1.0f / 60.0f);
}

TEST(ParticleEffectTest, IsPlayingEndsWhenTheLifetimeHasPassedInScaledTime) {
    Engine eng;
    SceneObject* o = eng.GetScene().CreateObject("splash");
    o->transform().SetPosition({1, 2, 3});
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->SetPlayOnAwake(false);
    fx->burst.count = 8;
    fx->burst.lifetime = 1.0f;
    fx->burst.speed = 2.0f;
    EXPECT_FALSE(fx->IsPlaying());

    Time::SetTimeScale(0.5f);
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    ASSERT_EQ(fx->Particles().size(), 8u);
    Frames(eng, 114);  // 1.9 s unscaled, 0.95 s scaled
    EXPECT_TRUE(fx->IsPlaying());
    for (const Particle& p : fx->Particles())
        EXPECT_NEAR(Vec3::Distance(p.position, {1, 2, 3}), 2.0f * p.age, 1e-3f);
    EXPECT_LT(fx->Particles()[0].color.a, 0.1f);  // nearly faded out
    Frames(eng, 8);  // past 1 s scaled
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->Particles().empty());
    Time::SetTimeScale(1.0f);
}

TEST(ParticleEffectTest, APooledEffectPlaysWhereItIsPutEachTimeItIsActivated) {
    Engine eng;
    SceneObject* o = eng.GetScene().CreateObject("pickup");
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->burst.speed = 0;
    EXPECT_TRUE(fx->IsPlaying());  // play on awake
    o->SetActive(false);
    EXPECT_FALSE(fx->IsPlaying());
    Frames(eng, 120);
    o->SetActive(true);
    o->transform().SetPosition({4, 0, 4});  // placed after being handed out
    EXPECT_TRUE(fx->IsPlaying());
    Frames(eng, 1);
    ASSERT_FALSE(fx->Particles().empty());
    EXPECT_EQ(fx->Particles()[0].position, Vec3(4, 0, 4));
    fx->burst.lifetime = 0;
    fx->Play();  // a burst with no life is over at once
    EXPECT_FALSE(fx->IsPlaying());
}

}  // namespace
