#pragma once
// Base of every behaviour attached to a scene object, with the lifecycle the
// scene drives: Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate,
// OnDisable, OnDestroy, OnTriggerEnter, OnApplicationFocus.

#include <cstdint>

#include "engine/core/Task.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;

// Which per-frame passes a component class takes part in: only those whose
// callback it overrides, so data components cost the passes nothing.
enum ComponentPass : uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4 };

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    int ExecutionOrder() const { return order_; }
    // A part of the UI the draw list is built from (see UIChanges).
    bool IsUIElement() const { return uiElement_; }
    // What kind of UI element it is, as bits the UI layer defines, so its
    // walks need no casts.
    uint8_t UIRoles() const { return uiRoles_; }

    // A component whose frame callbacks (FixedUpdate, Update, LateUpdate)
    // have nothing to do for a while goes idle: the scene may then leave it
    // out of its frame passes (at once if it has not joined them yet, else
    // at a later sweep), so it costs them nothing; its other callbacks go
    // on. Set back, it runs as if it had never left: still in this pass if
    // its turn is ahead.
    void SetIdle(bool idle);
    bool IsIdle() const { return idle_; }

    // Runs the task's first step at once; the task stops when this object is
    // deactivated or destroyed. Refused (error line) on an inactive object.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // Bookkeeping for the task scheduler.
    void OnTaskStarted() { ++taskCount_; }
    void OnTaskEnded() { --taskCount_; }
    bool OwnsTasks() const { return taskCount_ > 0; }

protected:
    // Run by the scene just before Awake and just after OnDestroy, for
    // helpers that wrap the lifecycle of a whole class (SceneSingleton).
    virtual void BeforeAwake() {}
    virtual void AfterDestroy() {}

protected:
    // Called by the constructors of the UI's own components.
    void MarkUIElement(uint8_t roles = 0) {
        uiElement_ = true;
        uiRoles_ |= roles;
    }

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* object_ = nullptr;
    uint64_t seq_ = 0;
    int order_ = 0;
    int taskCount_ = 0;
    uint8_t passes_ = kFixedUpdatePass | kUpdatePass | kLateUpdatePass;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    uint8_t uiRoles_ = 0;
    // Rarely read, or read with the flags above: one byte keeps a component in five words.
    bool uiElement_ : 1 = false;
    bool listed_ : 1 = false;       // merged into the scene's lists (no longer pending)
    bool running_ : 1 = false;      // in the scene's run lists of its passes
    bool idle_ : 1 = false;
    bool startQueued_ : 1 = false;  // waiting in the scene's start queue
};

}  // namespace engine
