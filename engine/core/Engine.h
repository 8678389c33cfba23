#pragma once
// The engine instance: one scene, the frame clock and the systems that hook
// into the frame (physics contacts, the audio mixer). Tick() is the frame.

#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// A subsystem driven by the frame loop.
class System {
public:
    virtual ~System() = default;
    // After each fixed step's FixedUpdate pass (trigger contacts).
    virtual void AfterFixedStep(Scene& /*scene*/) {}
    // After LateUpdate, with the frame's unscaled time (audio mixing).
    virtual void EndOfFrame(Scene& /*scene*/, float /*unscaledDt*/) {}
};

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 8;  // catch-up cap after a long frame
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The live engine (the most recently made one), or nullptr.
    static Engine* Current();

    Scene& GetScene() { return *scene_; }
    void AddSystem(std::shared_ptr<System> system);
    void RemoveSystem(const System* system);

    // One frame of `unscaledDt` seconds.
    void Tick(float unscaledDt);
    // Focus changes reach every active component before the next frame.
    void SetApplicationFocus(bool hasFocus);
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }

private:
    EngineConfig config_;
    std::unique_ptr<Scene> scene_;
    // Replaced, never changed in place: a walk goes over the list it began
    // with, so systems added or removed meanwhile take effect at the next
    // walk. A list replaced during a walk is kept until the walks end (the
    // walk itself takes no reference: two atomic counts a pass, every frame).
    using Systems = std::vector<std::shared_ptr<System>>;
    std::shared_ptr<const Systems> systems_ = std::make_shared<const Systems>();
    std::vector<std::shared_ptr<const Systems>> replacedInWalk_;
    int walking_ = 0;
    void Replace(std::shared_ptr<const Systems> systems);
    // Each system of the list as it stands now, called with `call`.
    template <class Call>
    void WalkSystems(Call call);
    double fixedAccumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace engine
