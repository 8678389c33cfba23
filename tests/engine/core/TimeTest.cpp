/*
 * Checks how the engine turns tick lengths into fixed steps, frame counts and scaled time. A
 * component counts its callbacks while the tests feed chosen frame lengths to Tick and then read
 * the static Time values.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Counter : public Component {
public:
    int fixed = 0, updates = 0;
    float fixedDt = 0;
    void FixedUpdate() override {
        ++fixed;
        // Read inside the callback because DeltaTime gives the fixed step here, not the frame's
        // length.
        fixedDt = Time::DeltaTime();
    }
    void Update() override { ++updates; }
};

TEST(TimeTest, FixedStepsAccumulateAcrossFrames) {
    Engine eng(EngineConfig{0.02f, 8});
    auto* c = eng.GetScene().CreateObject("c")->AddComponent<Counter>();
    // 60 frames of 1/60 s = 1 s = 50 fixed steps of 0.02 s.
    for (int i = 0; i < 60; ++i) eng.Tick(1.0f / 60.0f);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_EQ(c->updates, 60);
    EXPECT_FLOAT_EQ(c->fixedDt, 0.02f);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-5);
    EXPECT_EQ(Time::FrameCount(), 60);
}

TEST(TimeTest, LongFrameCatchUpIsCappedAndTheBacklogDropped) {
    Engine eng(EngineConfig{0.02f, 5});
    auto* c = eng.GetScene().CreateObject("c")->AddComponent<Counter>();
    eng.Tick(0.001f);  // Start
    // Two seconds hold 100 steps of 0.02 s, but the cap lets 5 run. The rest is forgotten, so the
    // next 0.02 s frame runs one step, giving 0 + 5 + 1 = 6.
    eng.Tick(2.0f);
    EXPECT_EQ(eng.FixedStepsLastFrame(), 5);
    eng.Tick(0.02f);
    EXPECT_EQ(eng.FixedStepsLastFrame(), 1);
    EXPECT_EQ(c->fixed, 6);
}

TEST(TimeTest, TimeScaleScalesFrameTimeAndZeroFreezesFixedSteps) {
    Engine eng;
    auto* c = eng.GetScene().CreateObject("c")->AddComponent<Counter>();
    Time::SetTimeScale(0.5f);
    eng.Tick(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(0);
    int before = c->fixed;
    for (int i = 0; i < 10; ++i) eng.Tick(0.1f);
    EXPECT_EQ(c->fixed, before);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.05, 1e-6);
    EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 1.1, 1e-5);
}

}  // namespace
