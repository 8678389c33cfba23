/*
 * Checks that a trail records where its object has been, forgets points older than its time, and
 * empties once it stops emitting. Time is moved by ticking the engine in steps of a sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

TEST(TrailRendererTest, KeepsRecentPositionsWhileEmittingAndDropsOldOnes) {
    Engine eng;
    SceneObject* ball = eng.GetScene().CreateObject("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 60; ++i) {
        ball->transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        eng.Tick(1.0f / 60.0f);
    }
    ASSERT_FALSE(trail->Points().empty());
    const double now = Time::TimeSinceStart();
    EXPECT_LE(now - trail->Points().front().time, 0.5 + 1e-6);
    // Half a second holds 30 steps, so 31 points with both ends; rounding of the times may shift
    // this by one.
    EXPECT_NEAR(trail->Points().size(), 31.0, 1.0);  // half a second of frames
    EXPECT_NEAR(trail->Points().back().position.x, 5.9f, 1e-4f);

    // Standing still adds nothing; stopping lets the trail shrink away.
    eng.Tick(1.0f / 60.0f);
    EXPECT_NEAR(trail->Points().back().position.x, 5.9f, 1e-4f);
    trail->SetEmitting(false);
    // Forty frames last about 0.67 s, longer than the trail's 0.5 s. The ball keeps moving so that
    // a trail still emitting would show new points.
    for (int i = 0; i < 40; ++i) {
        ball->transform().SetPosition({0, 0, static_cast<float>(i)});
        eng.Tick(1.0f / 60.0f);
    }
    EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
