#pragma once
// A headless engine with a tween runner at the default capacities, and a
// journal that cases write to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/tween/Tween.h"

namespace tweentest {

using Journal = std::vector<std::string>;

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runner = scene.CreateObject("Tween")->AddComponent<Zandrel::Tween>();
        engine::Log::ClearCaptured();
    }
    // One engine frame: the per-frame pass, then the late pass.
    void Frame(float dt = 0.25f) { eng.Tick(dt); }
    static int Count(Zandrel::TweenType type = Zandrel::TweenType::Frame) { return Zandrel::Tween::List(type)->count; }

    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    Zandrel::Tween* runner = nullptr;
    Journal j;
};

}  // namespace tweentest
