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
    EXPECT_TRUE(fx->IsIdle());  // nothing to simulate: out of the Update pass

    Time::SetTimeScale(0.5f);
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsIdle());
    ASSERT_EQ(fx->Particles().size(), 8u);
    Frames(eng, 114);  // 1.9 s unscaled, 0.95 s scaled
    EXPECT_TRUE(fx->IsPlaying());
    for (const Particle& p : fx->Particles())
        EXPECT_NEAR(Vec3::Distance(p.position, {1, 2, 3}), 2.0f * p.age, 1e-3f);
    EXPECT_LT(fx->Particles()[0].color.a, 0.1f);  // nearly faded out
    Frames(eng, 8);  // past 1 s scaled
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->Particles().empty());
    EXPECT_TRUE(fx->IsIdle());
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

namespace {

// Confetti: every particle wears one of the burst's colours (tinted by its
// colour) and a size within the spread, and more than one colour shows.
TEST(ParticleEffectTest, ABurstOfSeveralColoursAndSizesGivesEachParticleOne) {
    Engine eng;
    auto* fx = eng.GetScene().CreateObject("confetti")->AddComponent<ParticleEffect>();
    fx->SetPlayOnAwake(false);
    fx->burst.count = 40;
    fx->burst.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    fx->burst.color = {1, 1, 1, 0.5f};
    fx->burst.size = 0.2f;
    fx->burst.sizeSpread = 0.5f;
    fx->Play();
    ASSERT_EQ(fx->Particles().size(), 40u);
    int seen[3] = {0, 0, 0};
    for (const Particle& p : fx->Particles()) {
        const int channel = p.color.r > 0.5f ? 0 : p.color.g > 0.5f ? 1 : 2;
        ++seen[channel];
        EXPECT_FLOAT_EQ(p.color.r + p.color.g + p.color.b, 1.0f);
        EXPECT_LE(p.color.a, 0.5f);
        EXPECT_GE(p.size, 0.1f - 1e-6f);
        EXPECT_LE(p.size, 0.3f + 1e-6f);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

}  // namespace
