#include "engine/core/Engine.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) : config_(config), previous_(g_current) {
    Time::Reset();
    Time::SetFixedDeltaTime(config_.fixedDeltaTime);
    g_current = this;
    scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
    scene_.reset();
    systems_ = std::make_shared<const Systems>();
    g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

void Engine::Replace(std::shared_ptr<const Systems> systems) {
    if (walking_ > 0) replacedInWalk_.push_back(std::move(systems_));
    systems_ = std::move(systems);
}

template <class Call>
void Engine::WalkSystems(Call call) {
    struct Walking {
        Engine& engine;
        explicit Walking(Engine& e) : engine(e) { ++engine.walking_; }
        ~Walking() {
            if (--engine.walking_ == 0) engine.replacedInWalk_.clear();
        }
    } walking(*this);
    for (const std::shared_ptr<System>& s : *systems_) call(*s);
}

void Engine::AddSystem(std::shared_ptr<System> system) {
    if (!system) return;
    auto systems = std::make_shared<Systems>(*systems_);
    systems->push_back(std::move(system));
    Replace(std::move(systems));
}

void Engine::RemoveSystem(const System* system) {
    auto systems = std::make_shared<Systems>(*systems_);
    std::erase_if(*systems, [system](const std::shared_ptr<System>& s) { return s.get() == system; });
    Replace(std::move(systems));
}

// One frame, in this order:
//   1. the clock advances (scaled by the time scale);
//   2. fixed steps for the scaled time accumulated, each a FixedUpdate pass
//      followed by trigger contacts; capped so a stall cannot spiral;
//   3. pending Start calls, then Update;
//   4. frame tasks resume;
//   5. LateUpdate;
//   6. end-of-frame systems (audio), then queued destruction and scene reload.
void Engine::Tick(float unscaledDt) {
    if (!(unscaledDt >= 0) || !std::isfinite(unscaledDt)) unscaledDt = 0;
    Time::BeginFrame(unscaledDt);
    Scene& scene = *scene_;

    const double fixed = Time::FixedDeltaTime();
    fixedAccumulator_ += Time::DeltaTime();
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= fixed && steps < config_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        ++steps;
        Time::SetInFixedStep(true);
        scene.RunFixedUpdate();
        WalkSystems([&](System& s) { s.AfterFixedStep(scene); });
        Time::SetInFixedStep(false);
    }
    // After the cap the backlog is dropped rather than replayed next frame.
    if (steps == config_.maxFixedStepsPerFrame) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixed);
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    fixedStepsLastFrame_ = steps;

    scene.RunUpdate();
    scene.Tasks().ResumePass();
    scene.RunLateUpdate();
    WalkSystems([&](System& s) { s.EndOfFrame(scene, unscaledDt); });
    scene.EndFrame();
}

void Engine::SetApplicationFocus(bool hasFocus) { scene_->BroadcastApplicationFocus(hasFocus); }

}  // namespace engine
